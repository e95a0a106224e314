#pragma once

#include <cstdint>

/// The engine's generator, seeded by the host so that a run can be repeated.
class Random {
 public:
  /// From min up to, but without, max; min when that leaves nothing.
  static int Range(int min, int max);
  /// Both ends included.
  static float Range(float min, float max);
  /// Also the seed for a generator of one's own.
  static std::uint64_t Bits();
};
