#pragma once

#include <string>
#include <vector>

#include "engine/motion/Curve.h"

class SkeletonPose;

/// A named moment of an animation.
struct SkeletonEvent {
  std::string name;
  float time = 0;
};

/// A named movement of a skeleton.
struct SkeletonAnimation {
  /// A sine wave that goes round `cycles` times in the animation's length, from a fraction `phase` of a round.
  struct Wave {
    float swing = 0, cycles = 0, phase = 0;
  };
  /// One number of a pose over time: its keys plus its wave.
  struct Track {
    int index = 0;
    Curve keys;
    Wave wave;
  };
  /// From this time on a slot shows another part.
  struct Swap {
    int slot = 0;
    float time = 0;
    int part = 0;
  };

  /// Writes what the animation moves, and leaves the rest of the pose alone.
  void Apply(float time, SkeletonPose& pose) const;

  std::string name;
  float length = 0;
  /// Each play is faster or slower by up to this fraction, so that a crowd does not breathe in step.
  float vary = 0;
  std::vector<Track> tracks;
  std::vector<Swap> swaps;
  std::vector<SkeletonEvent> events;
};
