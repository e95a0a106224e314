#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace kit {

/// Where a part stands in its parent. x counts to the right and y upwards.
struct Place {
  Vec2 anchorMin{0.5F, 0.5F}, anchorMax{0.5F, 0.5F}, pivot{0.5F, 0.5F};
  Vec2 position{0, 0}, sizeDelta{0, 0};
};

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5F, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F}, Middle{0.5F, 0.5F}, Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5F, 0}, BottomRight{1, 0};

/// With its middle at `position` from a point of the parent, such as TopLeft.
inline Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, Middle, position, size}; }
inline Place At(Vec2 position, Vec2 size) { return At(Middle, position, size); }
/// In the middle, or wherever a row or column puts it.
inline Place Sized(float width, float height) { return At({0, 0}, {width, height}); }

/// The whole parent, less margins.
inline Place Fill(float left, float top, float right, float bottom) {
  return {BottomLeft, TopRight, Middle, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// Across the parent, `gap` from its top or bottom edge.
inline Place TopBand(float gap, float height, float sideMargin = 0) {
  return {TopLeft, TopRight, Top, {0, -gap}, {-2 * sideMargin, height}};
}
inline Place BottomBand(float gap, float height, float sideMargin = 0) {
  return {BottomLeft, BottomRight, Bottom, {0, gap}, {-2 * sideMargin, height}};
}

inline Node& Put(Node& node, const Place& place) {
  node.SetAnchors(place.anchorMin, place.anchorMax);
  node.SetPivot(place.pivot);
  node.SetSizeDelta(place.sizeDelta);
  node.SetAnchoredPosition(place.position);
  return node;
}

/// An empty rectangle.
inline Node& MakeRect(Node& parent, std::string name, const Place& place = Fill()) {
  return Put(parent.AddChild(std::move(name)), place);
}

}  // namespace kit
