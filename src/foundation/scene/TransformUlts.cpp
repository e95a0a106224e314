/*
 * Searches the node tree and makes a few conversions on nodes and positions. The downward searches
 * share FindDescendant, which stops at the first match, while CollectByStart gathers several; the
 * upward ones follow Parent until it is null. A search for one node that finds nothing returns an
 * empty Ref.
 */
#include "foundation/scene/TransformUlts.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/text/IgnoringCase.h"

namespace TovixUlts::Ults {
namespace {

// The parent itself is never tested. A child's whole subtree is searched before its next sibling,
// so a deep match under the first child beats a direct second child.
Node* FindDescendant(const Node& parent, const TransformUlts::Test& test) {
  for (Node* child : parent.Children()) {
    if (test(*child)) return child;
    if (Node* match = FindDescendant(*child, test)) return match;
  }
  return nullptr;
}

void CollectByStart(const Node& parent, std::string_view start, std::vector<Ref<Node>>& matches) {
  for (Node* child : parent.Children()) {
    if (StartsWithIgnoringCase(child->Name(), start)) {
      matches.emplace_back(child);
    } else {
      // Only a child that does not match is searched further, so matches nested in a match are
      // left out.
      CollectByStart(*child, start, matches);
    }
  }
}

}  // namespace

Node& TransformUlts::AsLayoutRect(const Component& component) {
  Node& node = component.GetNode();
  if (!node.IsRect()) throw std::logic_error(node.Path() + " is not a UI rectangle");
  return node;
}

Vec2 TransformUlts::FromCameraToWorld(Vec2 position, const Camera& camera, float depth) {
  // Without perspective, depth does not shift where a point is seen.
  if (camera.orthographic) return position;
  const Vec2 axis = camera.View().Center();
  // Scales the offset from the view's centre. With the centre at 0, a position of 3 at twice
  // kDistance becomes 6.
  return axis + (position - axis) * (depth / Camera::kDistance);
}

Ref<Node> TransformUlts::FindChildInParent(const Node& parent, std::string_view name) {
  return FindDescendant(parent, [&](const Node& node) { return EqualsIgnoringCase(node.Name(), name); });
}

Ref<Node> TransformUlts::FindDeepChildWithStartName(const Node& parent, std::string_view start) {
  return FindDescendant(parent, [&](const Node& node) { return StartsWithIgnoringCase(node.Name(), start); });
}

std::vector<Ref<Node>> TransformUlts::FindDeepChildsWithStartName(const Node& parent, std::string_view start) {
  std::vector<Ref<Node>> matches;
  CollectByStart(parent, start, matches);
  return matches;
}

std::vector<Ref<Node>> TransformUlts::FindChildsSameDeep(const Node& node, std::string_view start,
                                                         bool includeInactive) {
  std::vector<Ref<Node>> matches;
  // This search ignores case but the filter below does not, so the first match may itself be left
  // out: for "Slot", the children "slot0" and "Slot1" yield only "Slot1".
  const Ref<Node> first = FindDeepChildWithStartName(node, start);
  if (!first) return matches;

  // A top node has no parent to show, and then the search began at the scene's root.
  const Node& parent = first->Parent() ? *first->Parent() : node;
  for (Node* sibling : parent.Children()) {
    if (sibling->Name().starts_with(start) && (includeInactive || sibling->IsActive())) matches.emplace_back(sibling);
  }
  return matches;
}

int TransformUlts::GetChildCount(const Node& node, bool includeInactive) {
  // Counts direct children only, not deeper descendants.
  return includeInactive ? node.ChildCount()
                         : static_cast<int>(std::ranges::count_if(node.Children(), &Node::IsActive));
}

Ref<Node> TransformUlts::FindObjectInParent(Node& node, const Test& test) {
  Node* candidate = &node;
  while (candidate && !test(*candidate)) candidate = candidate->Parent();
  // Null once the walk has passed the top node.
  return candidate;
}

void TransformUlts::FindObjectsInParent(Node& node, const Test& test, std::vector<Ref<Node>>& matches) {
  // Earlier contents are dropped, so a caller can reuse one vector. Matches then run from the node
  // itself to the top.
  matches.clear();
  for (Node* candidate = &node; candidate; candidate = candidate->Parent()) {
    if (test(*candidate)) matches.emplace_back(candidate);
  }
}

}  // namespace TovixUlts::Ults
