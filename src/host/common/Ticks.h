#pragma once

#include <cstdint>

namespace host {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// A platform::Clock's reading at that many seconds after 1970-01-01 00:00.
constexpr std::int64_t TicksFromUnixTime(std::int64_t seconds) { return (seconds + 62'135'596'800) * kTicksPerSecond; }

}  // namespace host
