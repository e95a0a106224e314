#pragma once

#include "engine/scene/Signal.h"
#include "foundation/patterns/SceneSingleton.h"

namespace TovixUlts {
class AnimatorController;
}

namespace ZazeVaze {

/// The curtain that covers a change of scene. Its picture is its node's first child; the node itself stays on.
class LoadingTransitionFX : public SceneSingleton<LoadingTransitionFX> {
 public:
  /// Game time from ActiveLoading and from DisableLoading to their callbacks.
  static constexpr float kRaiseSeconds = 0.1F, kLowerSeconds = 1;

  // Set by the scene.
  Ref<TovixUlts::AnimatorController> _animator;
  /// The picture's cue to bow out: it is switched off kLowerSeconds later.
  Signal<> onLowering;

  /// Shows the curtain at once, and reports when it is up. A callback that is still waiting is replaced.
  void ActiveLoading(Action _callBack = {});
  /// Hides the curtain a little later, and reports then. A callback that is still waiting is replaced.
  void DisableLoading(Action _callBack = {});
  void EndLoadingInAnimEvent() { std::exchange(callBackEndAnimInEvent, {})(); }
  void EndLoadingOutAnimEvent() { std::exchange(callBackEndAnimOutEvent, {})(); }

 private:
  void Lower(int raising);

  Action callBackEndAnimInEvent, callBackEndAnimOutEvent;
  int _raisings = 0;
  bool _lowering = false;
};

}  // namespace ZazeVaze
