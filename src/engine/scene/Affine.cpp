/*
 * Builds and inverts 2D transforms, and finds the bounds of transformed rectangles.
 */
#include "engine/scene/Affine.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = Point(rect.Center());
  // Each axis adds its absolute share: a 4 by 2 rectangle turned by 90 degrees reaches 1 across
  // and 2 up from its centre.
  const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0F;
  return Rect::Between(centre - reach, centre + reach);
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Also catches subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverted axes, so it comes after them.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
