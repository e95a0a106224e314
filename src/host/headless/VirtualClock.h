#pragma once

#include <atomic>
#include <cmath>

#include "host/common/Ticks.h"
#include "platform/Clock.h"

namespace host {

/// A calendar clock that moves only when it is told to.
class VirtualClock final : public platform::Clock {
 public:
  /// 2026-01-31 12:00:00.
  static constexpr std::int64_t kStart = TicksFromUnixTime(1'769'860'800);

  std::int64_t LocalTicks() const override { return _local; }

  void Set(std::int64_t localTicks) { _local = localTicks; }
  /// Negative seconds set it back.
  void Shift(double seconds) { _local += std::llround(seconds * kTicksPerSecond); }

 private:
  std::atomic<std::int64_t> _local = kStart;
};

}  // namespace host
