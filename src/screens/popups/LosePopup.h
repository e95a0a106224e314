#pragma once

#include "presentation/canvas/BaseUI.h"

class Button;

namespace TovixUlts {
class AnimatorController;
}

namespace ZazeVazeSample {

/// The level-lost screen: go home, or spend a life on another try.
class LosePopup : public ZazeVaze::BaseUI {
 public:
  // Set by the template.
  Ref<TovixUlts::AnimatorController> _popupAnimatorController;
  Ref<Button> replayButton;
  /// Optional. It starts another try without asking for a life.
  Ref<Button> tryAgainForceButton;
  Ref<Button> homeButton;

  /// The knock and the sound of a loss.
  static void LoseFx();

 private:
  void OnFirstFrame() override;
  void OnShown() override;
  void GoHome();
  void Replay();
  void TryAgain();

  bool _leaving = false;  // An interstitial takes a moment to appear, and the buttons can be reached until it does.
};

}  // namespace ZazeVazeSample
