#pragma once

#include "presentation/canvas/SingletonUI.h"

class Button;

namespace TovixUlts {
class AnimatorController;
class SpineUtils;
}  // namespace TovixUlts

namespace ProjectTemplate {

/// The revive offer: when a level's hearts are gone, coins or a rewarded ad bring them back.
class LoseHeartPopup : public ZazeVaze::SingletonUI<LoseHeartPopup> {
 public:
  /// In coins.
  static constexpr int kPrice = 500;

  // Set by the template.
  Ref<Button> _btnReviveCoin, _btnRevive, _btnClose;
  Ref<TovixUlts::AnimatorController> _animator;
  Ref<TovixUlts::SpineUtils> _heartSpine;

  void Pop() override;

 private:
  void OnCreate() override;
  void OnShown() override;
  void ReviveByCoin();
  void ReviveByAds();
  void Refuse();
};

}  // namespace ProjectTemplate
