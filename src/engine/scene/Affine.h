#pragma once

#include "platform/Geometry.h"

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Point(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  /// The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  /// A transform that was scaled to nothing sends every point to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};
