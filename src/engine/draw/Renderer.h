#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Turns the scenes into a draw list.
class Renderer {
 public:
  /// Draws one frame on the host's screen.
  static void Draw();
  /// Makes the pixels of everything under a node, inactive or not.
  static void Prepare(Node& root);
  /// Lets go of art that no scene uses any more. The engine calls it when a scene was replaced.
  static void Trim();
  /// Every active node, parents first, in drawing order.
  static std::vector<Node*> NodesInOrder();
  /// The nodes whose raycast targets lie under a screen point, front first. Masks and groups are heeded.
  static void Raycast(Vec2 screenPoint, std::vector<Ref<Node>>& hits);
};
