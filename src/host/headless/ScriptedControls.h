/*
 * Holds input events in a queue, first in and first out, until they are polled one by one.
 */
#pragma once

#include <deque>
#include <utility>

#include "platform/Controls.h"

namespace host {

/// Hands out the events that it was given.
class ScriptedControls final : public platform::Controls {
 public:
  void Push(platform::InputEvent event) { _events.push_back(std::move(event)); }
  void Clear() { _events.clear(); }

  std::optional<platform::InputEvent> Poll() override {
    if (_events.empty()) return std::nullopt;
    // Moved out first, because pop_front destroys the front.
    platform::InputEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
  }

 private:
  std::deque<platform::InputEvent> _events;
};

}  // namespace host
