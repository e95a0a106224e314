#include "foundation/time/DateTimeUls.h"

#include "foundation/random/RandomUlts.h"

namespace TovixUlts::Ults {
namespace {

constexpr int kSunday = 6;

}  // namespace

DateTime DateTimeUls::RandomRange(DateTime min, DateTime max) {
  return DateTime(RandomUlts::Range(min.Ticks(), max.Ticks()));
}

DateTime DateTimeUls::GetNextSunday(DateTime date) {
  const int daysToMonday = kSunday - date.DayOfWeek() + 1;
  return date.Date() + TimeSpan(daysToMonday * TimeSpan::kTicksPerDay - TimeSpan::kTicksPerSecond);
}

int DateTimeUls::GetWeekNumber(DateTime date) {
  const DateTime newYear = DateTime::FromCalendar(date.Year(), 1, 1).value();
  const int sinceMonday = newYear.DayOfWeek() == kSunday ? -1 : newYear.DayOfWeek();
  return 1 + ((date - newYear).Days() + sinceMonday) / 7;
}

}  // namespace TovixUlts::Ults
