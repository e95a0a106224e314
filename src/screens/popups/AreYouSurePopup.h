#pragma once

#include <map>

#include "presentation/canvas/SingletonUI.h"
#include "screens/popups/StepGo.h"

class Button;

namespace TovixUlts {
class AnimatorController;
}

namespace ZazeVazeSample {

/// Asks before an attempt is thrown away. Push it with one StepGo.
class AreYouSurePopup : public ZazeVaze::SingletonUI<AreYouSurePopup> {
 public:
  // Set by the template.
  Ref<Button> _stayBtn, _giveUpButton, _replayBtn, _homeButton, _closeBtn;
  Ref<TovixUlts::AnimatorController> _animator;
  /// What each step would mean.
  std::map<StepGo, Ref<Node>> _explanations;
  /// Hidden while lives are unlimited.
  Ref<Node> _lifeCost;

  void Init(const Args& args) override;

 private:
  void OnFirstFrame() override;
  void OnShown() override;
  void Stay();
  void Replay();
  void GiveUp();
  void GoHome();

  StepGo _stepToGo = StepGo::GoHome;
  bool _leaving = false;  // An interstitial takes a moment to appear, and the buttons can be reached until it does.
};

}  // namespace ZazeVazeSample
