#pragma once

#include "presentation/canvas/SingletonUI.h"

class Button;
class Label;

namespace TovixUlts {
class AnimatorController;
}

namespace Vellum {

/// Counts down to the next free life, and sells lives: one for a rewarded ad, or all that are missing for coins.
class MoreHeartPopup : public ZazeVaze::SingletonUI<MoreHeartPopup> {
 public:
  // Set by the template.
  Ref<TovixUlts::AnimatorController> _popupAnimatorController;
  Ref<Button> adsButton, coinButton, closeButton;
  Ref<Label> coinTxt;
  Ref<Node> _fullTxt;
  Ref<Label> _remainingTxt;
  Ref<Label> _currHeartTxt;  ///< Optional.

  /// Brings the count, the countdown and the buttons up to date.
  void CheckDataHeart();

 private:
  void OnFirstFrame() override;
  void OnShown() override;
  void OnHidden() override;
  void AdsBuyClick();
  void CoinReviveClick();
  void CloseClick();
};

}  // namespace Vellum
