#pragma once

#include "engine/scene/Callback.h"

namespace ZazeVaze {

/// The gate before everything that uses Firebase.
struct FirebaseInstance {
  /// True once a check has found Firebase available.
  static bool HasInstance();
  /// Calls back at once if it is available; otherwise when the one running check ends, whatever that finds.
  static void CheckAndTryInit(Action callback);
};

}  // namespace ZazeVaze
