/*
 * Reads the UTC time, adds the time zone's offset at that moment, and counts the result in ticks
 * of 100 nanoseconds.
 */
#include "host/desktop/SystemClock.h"

#include <ctime>

#include "host/common/Ticks.h"

namespace host {

std::int64_t SystemClock::LocalTicks() const {
  constexpr int kNanosecondsPerTick = 100;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return TicksFromUnixTime(now.tv_sec + local.tm_gmtoff) + now.tv_nsec / kNanosecondsPerTick;
}

}  // namespace host
