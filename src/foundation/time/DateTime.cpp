#include "foundation/time/DateTime.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/Engine.h"
#include "platform/Clock.h"

namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

constexpr bool IsBetween(int value, int min, int max) { return value >= min && value <= max; }

std::chrono::year_month_day DateOf(std::int64_t ticks) { return kFirstDay + std::chrono::days(TimeSpan(ticks).Days()); }

}  // namespace

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  if (!IsBetween(year, 1, 9999) || !IsBetween(month, 1, 12) || !IsBetween(day, 1, 31)) return std::nullopt;
  if (!IsBetween(hour, 0, 23) || !IsBetween(minute, 0, 59) || !IsBetween(second, 0, 59)) return std::nullopt;
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;

  const std::int64_t days = (std::chrono::sys_days(date) - kFirstDay).count();
  return DateTime(days * TimeSpan::kTicksPerDay).AddSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::Now() { return DateTime(Engine::Host().clock.LocalTicks()); }

int DateTime::Year() const { return static_cast<int>(DateOf(_ticks).year()); }

std::string DateTime::ToString() const {
  const TimeSpan span(_ticks);
  const std::chrono::year_month_day date = DateOf(_ticks);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), span.Hours(),
                     span.Minutes(), span.Seconds());
}
