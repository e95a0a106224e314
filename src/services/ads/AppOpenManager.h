#pragma once

#include <string>

#include "foundation/patterns/Singleton.h"

namespace ZazeVaze {

/// Decides whether an ad greets the player who starts the game or comes back to it.
class AppOpenManager : public Singleton<AppOpenManager> {
 public:
  const std::string& AppOpenAdUnitId() const;
  /// Loads one instead when none is ready.
  void ShowAdIfReady() const;
};

}  // namespace ZazeVaze
