/*
 * Appends each request to a list and counts cancellations, so that a run can be compared with what
 * it should have asked for.
 */
#pragma once

#include <vector>

#include "platform/Vibrator.h"

namespace host {

/// Notes what the motor was asked for.
class RecordingVibrator final : public platform::Vibrator {
 public:
  struct Vibration {
    std::vector<std::int64_t> milliseconds;  ///< One number for a pulse.
    Form form = Form::Effect;
    // Stays at -1 for a pulse, so a Pulse of 20 equals a Pattern of {20} with repeat -1 and the
    // same form.
    int repeat = -1;

    bool operator==(const Vibration&) const = default;
  };

  // Setting this to false changes the answer of Exists alone; requests are still noted.
  bool exists = true;
  std::vector<Vibration> vibrations;
  int cancellations = 0;

  bool Exists() const override { return exists; }
  void Pulse(std::int64_t milliseconds, Form form) override { vibrations.push_back({{milliseconds}, form}); }
  void Pattern(std::span<const std::int64_t> milliseconds, int repeat, Form form) override {
    vibrations.push_back({{milliseconds.begin(), milliseconds.end()}, form, repeat});
  }
  void Cancel() override { ++cancellations; }
};

}  // namespace host
