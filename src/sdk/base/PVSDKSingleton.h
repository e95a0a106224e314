#pragma once

#include <memory>
#include <mutex>

#include "engine/scene/PerRun.h"

/// The one T of a run, made when it is first asked for, from any thread.
template <class T>
class PVSDKSingleton {
 public:
  static T& sharedInstance() {
    const std::scoped_lock lock(state->lockObject);
    if (!state->instance) state->instance = std::make_unique<T>();
    return *state->instance;
  }

 private:
  struct State {
    std::mutex lockObject;
    std::unique_ptr<T> instance;
  };

  static inline PerRun<State> state;
};
