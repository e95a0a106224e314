/*
 * Turns a curve into samples that carry their distance from the start, then finds a point by
 * searching and blending between two of them. The constructor does the curve work once, so At
 * stays cheap.
 */
#include "engine/motion/Spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

Spline::Spline(std::vector<Vec2> points, int resolution) {
  points.erase(std::unique(points.begin(), points.end()), points.end());
  const int last = static_cast<int>(points.size()) - 1;
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };

  _samples.push_back({points.front(), 0});
  for (int i = 0; i < last; ++i) {
    for (int step = 1; step <= resolution; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(resolution);
      const Vec2 next = glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      const float distance = _samples.back().distance + glm::distance(_samples.back().point, next);
      // Distances must rise strictly, or At could divide by zero between two samples.
      if (distance > _samples.back().distance) _samples.push_back({next, distance});
    }
  }
}

Vec2 Spline::At(float fraction) const {
  if (_samples.size() == 1) return _samples.front().point;
  const float distance = fraction * _samples.back().distance;
  // The search leaves out both ends, so `to` has a sample before it, and a fraction outside 0 to 1
  // extends the first or last piece.
  const auto to = std::ranges::lower_bound(_samples.begin() + 1, _samples.end() - 1, distance, {}, &Sample::distance);
  const Sample& from = *(to - 1);
  return glm::mix(from.point, to->point, (distance - from.distance) / (to->distance - from.distance));
}
