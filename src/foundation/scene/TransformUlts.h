#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"

namespace TovixUlts::Ults {

/// Look-ups in the tree. Searches go depth first, a node before its children, and ignore case unless it says otherwise.
struct TransformUlts {
  using Test = std::function<bool(const Node&)>;

  /// The component's node. Throws std::logic_error when that is not a UI rectangle.
  static Node& AsLayoutRect(const Component& component);
  /// Where a point this far from the camera must be, to be seen in the same place as the position.
  static Vec2 FromCameraToWorld(Vec2 position, const Camera& camera, float depth);

  static Ref<Node> FindChildInParent(const Node& parent, std::string_view name);
  static Ref<Node> FindDeepChildWithStartName(const Node& parent, std::string_view start);
  /// It does not look under a match.
  static std::vector<Ref<Node>> FindDeepChildsWithStartName(const Node& parent, std::string_view start);
  /// Among the first match and its siblings, those that start with the text in its exact case.
  static std::vector<Ref<Node>> FindChildsSameDeep(const Node& node, std::string_view start, bool includeInactive);
  static int GetChildCount(const Node& node, bool includeInactive);
  /// From the node itself upwards.
  static Ref<Node> FindObjectInParent(Node& node, const Test& test);
  static void FindObjectsInParent(Node& node, const Test& test, std::vector<Ref<Node>>& matches);

  template <class T>
  static std::vector<Ref<T>> GetDirectChildComponents(const Node& node) {
    std::vector<Ref<T>> components;
    for (const Node* child : node.Children()) {
      if (const Ref<T> component = child->Get<T>()) components.push_back(component);
    }
    return components;
  }
};

}  // namespace TovixUlts::Ults
