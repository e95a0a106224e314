#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// A phone's vibration motor.
class Vibrator {
 public:
  /// Newer phones take a vibration effect, older ones only plain durations.
  enum class Form { Plain, Effect };

  virtual ~Vibrator() = default;

  virtual bool Exists() const = 0;
  virtual void Pulse(std::int64_t milliseconds, Form form) = 0;
  /// Pauses and pulses in turn; `repeat` is the index to loop from, or -1.
  virtual void Pattern(std::span<const std::int64_t> milliseconds, int repeat, Form form) = 0;
  virtual void Cancel() = 0;
};

}  // namespace platform
