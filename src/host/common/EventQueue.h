#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Controls.h"

namespace host {

/// Hands out the events that it was given.
class EventQueue : public platform::Controls {
 public:
  void Push(platform::InputEvent event) { _events.push_back(std::move(event)); }
  bool IsEmpty() const { return _events.empty(); }
  void Clear() {
    _events.clear();
    _next = 0;
  }

  std::optional<platform::InputEvent> Poll() override {
    if (IsEmpty()) return std::nullopt;
    platform::InputEvent event = std::move(_events[_next++]);
    if (_next == _events.size()) Clear();
    return event;
  }

 private:
  std::vector<platform::InputEvent> _events;  // Keeps its memory, which a deque would not.
  std::size_t _next = 0;
};

}  // namespace host
