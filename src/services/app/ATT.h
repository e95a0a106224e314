#pragma once

#include "engine/scene/PerRun.h"
#include "engine/scene/Routine.h"

/// The permission to track. Only Apple's devices ask for it, so here the system is never ready to.
struct ATT {
  static bool IsOSReady() {
    *isChecked = true;
    return *_isOSready;
  }

  /// Ends at once, without a dialog.
  static Routine CRRequestATTracking() {
    IsOSReady();
    co_return;
  }

  static inline PerRun<bool> isChecked, _isOSready;
};
