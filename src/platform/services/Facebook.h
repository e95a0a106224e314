#pragma once

#include <functional>
#include <string>

#include "platform/services/Parameters.h"

namespace platform {

/// The Facebook SDK's app events.
class Facebook {
 public:
  virtual ~Facebook() = default;

  /// `done` runs whether or not it worked. `onGameShown`, which may be empty, hears when a dialog covers the game
  /// and when it goes.
  virtual void Initialize(std::function<void()> done, std::function<void(bool shown)> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) = 0;
};

}  // namespace platform
