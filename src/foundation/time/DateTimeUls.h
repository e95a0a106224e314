#pragma once

#include "foundation/time/DateTime.h"

namespace TovixUlts::Ults {

struct DateTimeUls {
  static bool IsDiffDay(DateTime a, DateTime b) { return a.Date() != b.Date(); }
  /// Both ends included.
  static DateTime RandomRange(DateTime min, DateTime max);
  /// Whether `last` fell on the day this many days before `now`.
  static bool IsLastAmountDay(DateTime last, DateTime now, int days) {
    return (now.Date() - last.Date()).Days() == days;
  }
  static bool IsYesterday(DateTime last, DateTime now) { return IsLastAmountDay(last, now, 1); }
  /// The last second of the week; a Sunday's own.
  static DateTime GetNextSunday(DateTime date);
  /// From 1. Weeks begin on Monday, and a 1 January that is a Sunday belongs to the week after it.
  static int GetWeekNumber(DateTime date);
};

}  // namespace TovixUlts::Ults
