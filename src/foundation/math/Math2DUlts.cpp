/*
 * Computes angles, directions, random points and nearest or farthest points in the plane, and
 * animates a toss. Directions come from angles through one cosine and sine helper, on which
 * turning and circle positions are built. The random circle overloads narrow down to one that
 * draws an angle and places the point. The polygon and circle searches first build a list of
 * candidates, then hand it to the plain distance searches.
 */
#include "foundation/math/Math2DUlts.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numeric>

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace TovixUlts::Ults {
namespace {

// Closer than this, two rotations count as the same.
constexpr float kNegligibleTurn = 0.162F;

// A polygon of n points gives n - 1 middles. With fewer than two points the list is empty, and the
// search that follows throws.
std::vector<Vec2> MidPoints(const std::vector<Vec2>& polygon) {
  std::vector<Vec2> middles;
  for (std::size_t i = 1; i < polygon.size(); ++i) middles.push_back((polygon[i - 1] + polygon[i]) / 2.0F);
  return middles;
}

// The angle from an axis to a direction, given by its parts along the axis and to the left of it.
float AngleFromAxis(float along, float left) {
  // A direction of no length has no angle, so it counts as lying on the axis.
  if (along == 0 && left == 0) return 0;
  // The absolute value gives an angle from 0 to 180, and the side then sets the sign. Straight
  // backwards, with left at 0, comes out as -180.
  const float angle = glm::degrees(std::atan2(std::abs(left), along));
  return left > 0 ? angle : -angle;
}

}  // namespace

Vec2 Math2DUlts::AddAngle(Vec2 direction, float angle) {
  const Vec2 turn = GetDirectionByAngle(angle);
  // This is the product of two complex numbers: turning (1, 0) by 90 degrees gives (0, 1). The
  // turn has length 1, which is why the direction keeps its own.
  return {direction.x * turn.x - direction.y * turn.y, direction.x * turn.y + direction.y * turn.x};
}

float Math2DUlts::LookAt(Vec2 forward, EDirection direction) {
  // For the y axis, "along" is y and "left" is -x, so (0, 1) gives 0 and (1, 0) gives -90.
  return direction == EDirection::X ? AngleFromAxis(forward.x, forward.y) : AngleFromAxis(forward.y, -forward.x);
}

float Math2DUlts::RotateTowards(float from, Vec2 forward, float delta, EDirection direction) {
  // The remainder brings the difference into -180 to 180, which picks the shorter way: from 350
  // towards 10, -340 becomes 20.
  const float rest = std::remainder(LookAt(forward, direction) - from, 360.0F);
  // This also keeps a difference of 0 out of the division below.
  if (std::abs(rest) < kNegligibleTurn) return from;
  // With 20 degrees to go and a delta of 5, a quarter of the way is turned. The cap at 1 stops a
  // larger delta from overshooting.
  return from + rest * std::min(1.0F, delta / std::abs(rest));
}

Vec2 Math2DUlts::GetDirectionByAngle(float angle) {
  return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

Vec2 Math2DUlts::GetPositionByAngle(float angle, Vec2 centre, float radius) {
  return centre + radius * GetDirectionByAngle(angle);
}

Vec2 Math2DUlts::GetRandomPositionCircle(Vec2 centre, float radius) {
  return GetRandomPositionCircle(centre, -180, 180, radius);
}

Vec2 Math2DUlts::GetRandomPositionCircle(Vec2 centre, float radiusFrom, float radiusTo) {
  return GetRandomPositionCircle(centre, ::Random::Range(radiusFrom, radiusTo));
}

Vec2 Math2DUlts::GetRandomPositionCircle(Vec2 centre, float angleFrom, float angleTo, float radius) {
  return GetPositionByAngle(::Random::Range(angleFrom, angleTo), centre, radius);
}

Vec2 Math2DUlts::GetRandomPositionCircle(Vec2 centre, float angleFrom, float angleTo, float radiusFrom,
                                         float radiusTo) {
  return GetRandomPositionCircle(centre, angleFrom, angleTo, ::Random::Range(radiusFrom, radiusTo));
}

// The whole-number arguments choose the whole-number Range, which leaves out its upper end; float
// arguments would give fractions.
Vec2 Math2DUlts::Random() { return {::Random::Range(-1, 1), ::Random::Range(-1, 1)}; }

Vec2 Math2DUlts::Random(float minX, float minY, float maxX, float maxY) {
  return {::Random::Range(minX, maxX), ::Random::Range(minY, maxY)};
}

Vec2 Math2DUlts::GetCenter(const std::vector<Vec2>& points) {
  // Without points the sum would be divided by 0, so the origin stands in.
  if (points.empty()) return {0, 0};
  return std::accumulate(points.begin(), points.end(), Vec2(0, 0)) / static_cast<float>(points.size());
}

Vec2 Math2DUlts::MaxDistance(Vec2 point, const std::vector<Vec2>& points) {
  return RandomUlts::GetEst(points, [&](Vec2 a, Vec2 b) { return glm::distance(point, a) > glm::distance(point, b); });
}

Vec2 Math2DUlts::MinDistance(Vec2 point, const std::vector<Vec2>& points) {
  return RandomUlts::GetEst(points, [&](Vec2 a, Vec2 b) { return glm::distance(point, a) < glm::distance(point, b); });
}

Vec2 Math2DUlts::MaxDistanceMidPointOfPolygon(Vec2 point, const std::vector<Vec2>& polygon) {
  return MaxDistance(point, MidPoints(polygon));
}

Vec2 Math2DUlts::MinDistanceMidPointOfPolygon(Vec2 point, const std::vector<Vec2>& polygon) {
  return MinDistance(point, MidPoints(polygon));
}

Vec2 Math2DUlts::MinCircleCut(Vec2 point, float radius, const std::vector<Vec2>& polyline) {
  std::vector<Vec2> centres;
  for (std::size_t i = 1; i < polyline.size(); ++i) {
    const Vec2 start = polyline[i - 1], half = (polyline[i] - start) / 2.0F;
    const float length = glm::length(half);
    // No circle of this radius spans such an edge, and one of no length has no direction.
    if (length > radius || length == 0) continue;
    // Half the edge and the radius are the near side and hypotenuse of a right triangle whose far
    // corner is the centre. For an edge from (0, 0) to (6, 0) and radius 5, the angle is acos(3 /
    // 5), about 53.13 degrees, and the centres are (3, 4) and (3, -4).
    const float angle = glm::degrees(std::acos(length / radius));
    for (const float turn : {angle, -angle}) centres.push_back(start + radius * AddAngle(half / length, turn));
  }
  // If every edge was skipped there are no centres, and the search throws.
  return MinDistance(point, centres);
}

Routine Math2DUlts::Shrink(Ref<Node> node, float velocity, float gravityScale) {
  const Vec2 start = node->Position();
  const float launch = velocity;
  // The flight is over when the velocity has turned into the opposite of the launch: a launch at 5
  // runs until it drops below -5. A downward launch needs a negative gravity scale, so that its
  // velocity climbs back.
  while (launch >= 0 ? velocity >= -launch : velocity <= -launch) {
    node->SetPosition(node->Position() + Vec2(0, velocity * Time::Delta()));
    velocity -= kGravity * gravityScale * Time::Delta();
    co_await NextFrame;
  }
  // Frame-sized steps do not land exactly on the start, so the position is set outright.
  node->SetPosition(start);
}

}  // namespace TovixUlts::Ults
