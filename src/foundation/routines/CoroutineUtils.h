#pragma once

#include "engine/scene/Component.h"

namespace TovixUlts {

struct CoroutineUtils {
  /// Runs the action once, in a later frame, unless the host's node is switched off or the action's owner is gone
  /// first.
  static RoutineHandle DelayedCall(Component& host, float timeDelay, Action action, bool ignoreTimeScale = false);
};

}  // namespace TovixUlts
