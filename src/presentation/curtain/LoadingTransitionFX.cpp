#include "presentation/curtain/LoadingTransitionFX.h"

#include "engine/scene/Node.h"
#include "foundation/routines/CoroutineUtils.h"

namespace ZazeVaze {

using TovixUlts::CoroutineUtils;

void LoadingTransitionFX::ActiveLoading(Action _callBack) {
  ++_raisings;
  callBackEndAnimInEvent = std::move(_callBack);
  CoroutineUtils::DelayedCall(*this, kRaiseSeconds, Bind(&LoadingTransitionFX::EndLoadingInAnimEvent));
  // A picture that is bowing out has to start over, or the load would be seen.
  if (std::exchange(_lowering, false)) GetNode().Child(0).SetActive(false);
  GetNode().Child(0).SetActive(true);
}

void LoadingTransitionFX::DisableLoading(Action _callBack) {
  callBackEndAnimOutEvent = std::move(_callBack);
  CoroutineUtils::DelayedCall(*this, kLowerSeconds, Bind([this, raising = _raisings] { Lower(raising); }));
  _lowering = true;
  onLowering.Emit();
}

void LoadingTransitionFX::Lower(int raising) {
  // Raised again meanwhile, it is covering another load.
  if (raising == _raisings) GetNode().Child(0).SetActive(false);
  EndLoadingOutAnimEvent();
}

}  // namespace ZazeVaze
