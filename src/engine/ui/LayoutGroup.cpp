/*
 * Turns the children's requests into places and sizes, one axis per call. Measure adds the
 * requests up for whoever lays out the group, Arrange divides the size that the node really got,
 * and Place writes the result to a child. Both skip children that do not take part, so these
 * neither use room nor get moved. Distances run from the left or top edge, and Place turns the
 * vertical ones round.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Layout.h"

namespace {

float On(Vec2 vector, Axis axis) { return vector[static_cast<int>(axis)]; }

}  // namespace

bool LayoutGroup::TakesPart(const Node& child) {
  const auto* element = child.Find<LayoutElement>();
  return child.IsActive() && (element == nullptr || !element->ignoreLayout);
}

float LayoutGroup::PaddingOn(Axis axis) const {
  return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

// The size comes without padding. In a node 300 wide with 20 of padding on the left, 200 leaves 80
// spare and starts at 20 + 40 = 60.
float LayoutGroup::StartOf(float size, Axis axis) const {
  const float spare = On(GetNode().Size(), axis) - PaddingOn(axis) - size;
  return (axis == Axis::Horizontal ? padding.left : padding.top) + spare / 2;
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float size) {
  Vec2 position = child.AnchoredPosition();
  // Starting from the present size carries the other axis over unchanged.
  Vec2 wanted = child.Size();
  if (axis == Axis::Horizontal) {
    position.x = start + size * child.Pivot().x;
    wanted.x = size;
  } else {
    // Upwards is positive, so places below the top are negative: start 10, size 40 and pivot 0.5
    // give -10 - 20 = -30.
    position.y = -start - size * (1 - child.Pivot().y);
    wanted.y = size;
  }
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(wanted);
  child.SetAnchoredPosition(position);
}

LayoutRequest LinearLayoutGroup::Measure(Axis axis) {
  LayoutRequest sum{0, 0, 0};
  float gap = 0;
  for (const Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const LayoutRequest asked = RequestOf(*child, axis);
    if (axis == _axis) {
      sum = {sum.minimum + gap + asked.minimum, sum.preferred + gap + asked.preferred, sum.flexible + asked.flexible};
      // Set only after a child has counted, so there is no gap before the first: 100 and 50 with
      // spacing 10 make 160.
      gap = spacing;
    } else {
      // Across the row or column the children lie side by side, so the largest request decides.
      sum = {std::max(sum.minimum, asked.minimum), std::max(sum.preferred, asked.preferred),
             std::max(sum.flexible, asked.flexible)};
    }
  }
  return {sum.minimum + PaddingOn(axis), sum.preferred + PaddingOn(axis), sum.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
  if (axis == _axis) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

LayoutRequest LinearLayoutGroup::RequestOf(const Node& child, Axis axis) const {
  const bool horizontal = axis == Axis::Horizontal;
  const float own = On(child.Size(), axis);
  // With minimum and preference equal and nothing flexible, both ways of arranging give the child
  // back its own size.
  if (!(horizontal ? controlWidth : controlHeight)) return {own, own, 0};
  LayoutRequest asked = Layout::Measure(child, axis);
  if (horizontal ? expandWidth : expandHeight) asked.flexible = std::max(asked.flexible, 1.0F);
  return asked;
}

// Everyone gets their minimum, then an equal share of the way to their preference; the flexible share what is left.
void LinearLayoutGroup::ArrangeAlong() {
  const LayoutRequest total = Measure(_axis);
  const float room = On(GetNode().Size(), _axis);
  const float wish = total.preferred - total.minimum;
  // With minimum 100, preference 300 and room 250, each child goes 150 / 200 = 0.75 of its way. No
  // wish at all would mean dividing by 0.
  const float granted = wish > 0 ? std::clamp((room - total.minimum) / wish, 0.0F, 1.0F) : 1;
  // Room 400, preference 300 and a flexible total of 2 give 50 for each unit of flexibility.
  const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) / total.flexible : 0;

  const float used = total.minimum + wish * granted + share * total.flexible;
  // The total includes padding, which StartOf does not want. Capping at the room makes children
  // that overflow start at the padding and run out at the far end, not at both.
  float start = StartOf(std::min(used, room) - PaddingOn(_axis), _axis);
  for (Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const LayoutRequest asked = RequestOf(*child, _axis);
    const float size = std::lerp(asked.minimum, asked.preferred, granted) + asked.flexible * share;
    Place(*child, _axis, start, size);
    start += size + spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
  const float room = On(GetNode().Size(), axis) - PaddingOn(axis);
  for (Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const LayoutRequest asked = RequestOf(*child, axis);
    // A flexible child fills the room and others stop at their preference, but the minimum holds
    // even where it overflows.
    const float size = std::max(asked.minimum, asked.flexible > 0 ? room : std::min(room, asked.preferred));
    Place(*child, axis, StartOf(size, axis), size);
  }
}

LayoutRequest GridLayoutGroup::Measure(Axis axis) {
  const auto count = std::ranges::count_if(GetNode().Children(), [](const Node* child) { return TakesPart(*child); });
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The width counts every column,
  // filled or not. There must be at least one column, as it is the divisor.
  const auto cells = static_cast<float>(axis == Axis::Horizontal ? columns : (count + columns - 1) / columns);
  // Takes off the gap after the last cell; with no rows that would fall below 0.
  const float size = std::max(cells * On(cellSize + spacing, axis) - On(spacing, axis), 0.0F) + PaddingOn(axis);
  return {size, size, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const float start = StartOf(Measure(axis).preferred - PaddingOn(axis), axis);
  int index = 0;
  for (Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    // In 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
    const int cell = axis == Axis::Horizontal ? index % columns : index / columns;
    Place(*child, axis, start + static_cast<float>(cell) * On(cellSize + spacing, axis), On(cellSize, axis));
    // Skipped children do not advance the index, so they leave no hole in the grid.
    ++index;
  }
}
