#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/random/RandomUlts.h"

namespace TovixUlts::Ults {

/// In units a second squared.
inline constexpr float kGravity = 9.81F;

/// The axis of a node that is to point along a direction.
enum class EDirection { X, Y };

/// Plane geometry. Angles and rotations are degrees, counter-clockwise from the x axis. A search among no points
/// throws.
struct Math2DUlts {
  /// The direction turned by the angle, as long as before.
  static Vec2 AddAngle(Vec2 direction, float angle);
  /// The rotation that points the axis along `forward`.
  static float LookAt(Vec2 forward, EDirection direction);
  static glm::vec3 LookEuler(Vec2 forward, EDirection direction) { return {0, 0, LookAt(forward, direction)}; }
  /// Turns the shorter way towards LookAt, by at most `delta`.
  static float RotateTowards(float from, Vec2 forward, float delta, EDirection direction);
  static Vec2 GetDirectionByAngle(float angle);
  static Vec2 GetPositionByAngle(float angle, Vec2 centre, float radius);

  static Vec2 GetRandomPositionCircle(Vec2 centre, float radius);
  static Vec2 GetRandomPositionCircle(Vec2 centre, float radiusFrom, float radiusTo);
  static Vec2 GetRandomPositionCircle(Vec2 centre, float angleFrom, float angleTo, float radius);
  static Vec2 GetRandomPositionCircle(Vec2 centre, float angleFrom, float angleTo, float radiusFrom, float radiusTo);
  /// Each coordinate is -1 or 0.
  static Vec2 Random();
  static Vec2 Random(float minX, float minY, float maxX, float maxY);

  static Vec2 GetCenter(const std::vector<Vec2>& points);
  /// The farthest, or the nearest; the first wins a tie.
  static Vec2 MaxDistance(Vec2 point, const std::vector<Vec2>& points);
  static Vec2 MinDistance(Vec2 point, const std::vector<Vec2>& points);
  template <class T>
  static Ref<T> MaxDistance(const Node& node, const std::vector<Ref<T>>& components) {
    return RandomUlts::GetEst(components, [&](Ref<T> a, Ref<T> b) { return Distance(node, *a) > Distance(node, *b); });
  }
  template <class T>
  static Ref<T> MinDistance(const Node& node, const std::vector<Ref<T>>& components) {
    return RandomUlts::GetEst(components, [&](Ref<T> a, Ref<T> b) { return Distance(node, *a) < Distance(node, *b); });
  }
  /// Among the middles of the edges, the closing one left out.
  static Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, const std::vector<Vec2>& polygon);
  static Vec2 MinDistanceMidPointOfPolygon(Vec2 point, const std::vector<Vec2>& polygon);
  /// Of the centres of the circles of this radius through both ends of an edge, the one nearest to the point.
  static Vec2 MinCircleCut(Vec2 point, float radius, const std::vector<Vec2>& polyline);

  /// Tosses the node up, and puts it back once it has fallen as far.
  static Routine Shrink(Ref<Node> node, float velocity, float gravityScale);

 private:
  static float Distance(const Node& node, const Component& other) {
    return glm::distance(node.Position(), other.GetNode().Position());
  }
};

}  // namespace TovixUlts::Ults
