#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Turns the scenes into a draw list.
class Renderer {
 public:
  /// Draws one frame on the host's screen.
  static void Draw();
  /// Frames are being drawn one after another, so that a slow one would be seen.
  static bool IsLive();
  /// Makes the pixels of everything under a node, inactive or not.
  static void Prepare(Node& root);
  /// The same for what a template would show under that node. None of its hooks runs.
  static void Prepare(const Template& from, Node& parent);
  /// Lets go of all art. The engine calls it when a scene was replaced; what is still shown is made again.
  static void Forget();
  /// Every active node, parents first, in drawing order.
  static std::vector<Node*> NodesInOrder();
  /// The nodes whose raycast targets lie under a screen point, front first. Masks and groups are heeded.
  static void Raycast(Vec2 screenPoint, std::vector<Ref<Node>>& hits);
};
