#pragma once

#include "platform/Clock.h"

namespace host {

/// The computer's clock and time zone.
class SystemClock final : public platform::Clock {
 public:
  std::int64_t LocalTicks() const override;
};

}  // namespace host
