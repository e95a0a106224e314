#pragma once

#include <compare>
#include <cstdint>

#include "foundation/math/Saturating.h"

/// A length of time in ticks of 100 ns. Its arithmetic saturates.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  static constexpr TimeSpan FromSeconds(double seconds) {
    return TimeSpan(SaturatingCast<std::int64_t>(seconds * kTicksPerSecond));
  }

  constexpr std::int64_t Ticks() const { return _ticks; }

  // The whole span in one unit.
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }

  // The span as a clock shows it; each is negative for a negative span.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(_ticks, other._ticks)); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSubtract(_ticks, other._ticks)); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  std::int64_t _ticks = 0;
};

/// Marks a stored number as the ticks of a TimeSpan.
using TimeSpanAsTicks = std::int64_t;
