#pragma once

#include <cstdint>

namespace platform {

/// The device's calendar clock, which the player can set.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Local time in ticks of 100 ns since 0001-01-01 00:00.
  virtual std::int64_t LocalTicks() const = 0;
};

}  // namespace platform
