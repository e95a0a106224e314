#include "foundation/routines/CoroutineUtils.h"

namespace TovixUlts {
namespace {

// The frame loop logs what the action throws.
Routine CallAfter(Wait delay, Action action) {
  co_await delay;
  action();
}

}  // namespace

RoutineHandle CoroutineUtils::DelayedCall(Component& host, float timeDelay, Action action, bool ignoreTimeScale) {
  return host.StartRoutine(CallAfter(ignoreTimeScale ? RealSeconds(timeDelay) : Seconds(timeDelay), std::move(action)));
}

}  // namespace TovixUlts
