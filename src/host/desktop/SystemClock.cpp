#include "host/desktop/SystemClock.h"

#include <ctime>

#include "host/common/Ticks.h"

namespace host {
namespace {

constexpr int kNanosecondsPerTick = 100;

std::timespec Now() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return now;
}

std::int64_t ToTicks(const std::timespec& time) {
  return TicksFromUnixTime(time.tv_sec) + time.tv_nsec / kNanosecondsPerTick;
}

}  // namespace

std::int64_t SystemClock::LocalTicks() const {
  const std::timespec now = Now();
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return ToTicks(now) + local.tm_gmtoff * kTicksPerSecond;
}

std::int64_t SystemClock::UtcTicks() const { return ToTicks(Now()); }

}  // namespace host
