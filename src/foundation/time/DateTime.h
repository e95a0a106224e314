#pragma once

#include <optional>
#include <string>

#include "foundation/time/TimeSpan.h"

/// A moment without a time zone, in ticks since 0001-01-01 00:00. It never leaves the years 1 to 9999.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
  /// Nothing when the calendar has no such moment.
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
  /// The device's local time, which the player can set.
  static DateTime Now();

  constexpr std::int64_t Ticks() const { return _ticks; }
  /// The same day at 00:00.
  constexpr DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks()); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
  int Year() const;
  /// From 0 for Monday to 6 for Sunday.
  constexpr int DayOfWeek() const { return TimeSpan(_ticks).Days() % 7; }
  /// As "2026-01-31 12:00:00".
  std::string ToString() const;

  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  constexpr DateTime operator+(TimeSpan span) const { return DateTime(SaturatingAdd(_ticks, span.Ticks())); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(SaturatingSubtract(_ticks, span.Ticks())); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _ticks = 0;
};

/// Marks a stored number as the ticks of a DateTime.
using DateTimeAsTicks = std::int64_t;
