/*
 * Settles the sizes and places of marked nodes, one axis after the other. On each axis Fit works
 * from the leaves up, then Arrange from the top down. Both find their way by the dirty marks, so
 * Settle may clear these only after the last axis. A clean node ends the walk, so a change deep in
 * a tree is reached only if every node above it is marked too.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/LayoutGroup.h"

namespace {

bool NeedsLayout(const Node& node) { return node.IsActive() && node.IsLayoutDirty(); }

// From the leaves up, since a group that does not size its children reads the sizes that they have.
void Fit(Node& node, Axis axis) {
  for (Node* child : node.Children()) {
    if (NeedsLayout(*child)) Fit(*child, axis);
  }
  const auto* fitter = node.Find<ContentSizeFitter>();
  if (fitter == nullptr || !fitter->IsEnabled()) return;
  if (!(axis == Axis::Horizontal ? fitter->horizontal : fitter->vertical)) return;
  Vec2 size = node.Size();
  size[static_cast<int>(axis)] = Layout::Measure(node, axis).preferred;
  node.SetSize(size);
}

// The group goes before its children, since their own groups divide the sizes that it hands out.
void Arrange(Node& node, Axis axis) {
  if (auto* group = node.Find<LayoutGroup>(); group != nullptr && group->IsEnabled()) group->Arrange(axis);
  for (Node* child : node.Children()) {
    if (NeedsLayout(*child)) Arrange(*child, axis);
  }
}

// What is inactive keeps its mark until it is switched on.
void Settle(Node& node) {
  node.ClearLayoutDirty();
  for (Node* child : node.Children()) {
    if (NeedsLayout(*child)) Settle(*child);
  }
}

}  // namespace

void Layout::Update() {
  for (Node* root : Scenes::Roots()) {
    if (NeedsLayout(*root)) Rebuild(*root);
  }
}

// The node itself is laid out whatever its state; below it, only active and marked nodes are.
void Layout::Rebuild(Node& node) {
  // Wrapped text has a height only once its width is known, so the horizontal axis must be
  // finished first.
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    Fit(node, axis);
    Arrange(node, axis);
  }
  Settle(node);
}

LayoutRequest Layout::Measure(const Node& node, Axis axis) {
  // Starting at 0 makes 0 the answer where nothing asks, while `given` starts at -1 so that an
  // unset part can be told from a wish for 0.
  LayoutRequest own{0, 0, 0};
  LayoutRequest given;
  for (const auto& component : node.Components()) {
    auto* item = dynamic_cast<LayoutItem*>(component.get());
    if (item == nullptr || !component->IsEnabled()) continue;
    const LayoutRequest asked = item->Measure(axis);
    LayoutRequest& sum = dynamic_cast<LayoutElement*>(component.get()) != nullptr ? given : own;
    sum = {std::max(sum.minimum, asked.minimum), std::max(sum.preferred, asked.preferred),
           std::max(sum.flexible, asked.flexible)};
  }
  // A LayoutElement wins part by part, even with less: 120 given beats 200 of the node's own.
  const auto pick = [&](float LayoutRequest::*part) { return given.*part >= 0 ? given.*part : own.*part; };
  const float minimum = pick(&LayoutRequest::minimum);
  // The preference is never below the minimum, so a group can subtract one from the other.
  return {minimum, std::max(minimum, pick(&LayoutRequest::preferred)), pick(&LayoutRequest::flexible)};
}

LayoutRequest LayoutElement::Measure(Axis axis) {
  const int i = static_cast<int>(axis);
  return {_min[i], _preferred[i], _flexible[i]};
}

void LayoutElement::Change(Vec2& request, Vec2 size) {
  if (std::exchange(request, size) != size) GetNode().MarkLayoutDirty();
}
