#pragma once

#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Log.h"

/// Listeners, called in the order they were added. One that throws is logged, and the others still run.
template <class... Args>
class Signal {
 public:
  /// A listener added during Emit is first called by the next one.
  void Add(Callback<Args...> listener) {
    if (_emitting == 0) std::erase_if(_listeners, [](const auto& other) { return !other; });
    _listeners.push_back(std::move(listener));
  }

  /// Removes the first equal listener.
  void Remove(const Callback<Args...>& listener) {
    for (auto& other : _listeners) {
      if (other == listener) {
        other = nullptr;
        return;
      }
    }
  }

  void Clear() {
    for (auto& listener : _listeners) listener = nullptr;
  }

  bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (listener) return true;
    }
    return false;
  }

  void Emit(Args... args) {
    ++_emitting;
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) Guard([&] { _listeners[i](args...); });
    --_emitting;
  }

 private:
  std::vector<Callback<Args...>> _listeners;
  int _emitting = 0;
};
