#pragma once

#include <vector>

#include "platform/Geometry.h"

/// A Catmull-Rom curve through some points, walked at an even pace.
class Spline {
 public:
  /// At least one point; `resolution` straight pieces stand for the curve between two of them.
  Spline(std::vector<Vec2> points, int resolution);

  /// The point at a fraction of the whole length. Outside 0 to 1 it goes straight on.
  Vec2 At(float fraction) const;

 private:
  struct Sample {
    Vec2 point;
    float distance;
  };

  std::vector<Sample> _samples;
};
