#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "player/items/ItemResourceType.h"

class Button;
class Image;
class Label;

namespace TovixUlts {
class AnimatorController;
}
namespace ZazeVaze {
class ButtonScaler;
}

namespace ProjectTemplate {

/// A booster's button on the gameplay screen: locked, stocked, run out, or in use.
class ItemBooster : public Component {
 public:
  // Set by the scene.
  ZazeVazeSample::ItemResourceType BoosterType = ZazeVazeSample::ItemResourceType::None;
  Ref<Button> _btnBooster;
  Ref<Node> _iconAdd, _countPanel;
  Ref<Label> _boosterCountTxt;
  Ref<Label> _boosterLockTxt;  ///< Optional.
  Ref<Image> _unlockObj;
  Ref<Node> _lockObj;
  Ref<ZazeVaze::ButtonScaler> _buttonScaler;
  Ref<Image> _imgIcon;
  Sprite _unlockSpriteHard;
  Ref<Node> _useContent, _offContent;
  Ref<TovixUlts::AnimatorController> _animator;

  /// Brings the button up to date and, a second later, presents a booster that has just been unlocked.
  void SetData();
  void BoosterClick();
  /// Flies the unlock popup's picture into the button.
  void BoosterFlyTo();

  Image& ImgIcon() const { return *_imgIcon; }
  ZazeVazeSample::ItemResourceType GetBoosterType() const { return BoosterType; }

 private:
  void OnShown() override;
  void OnFirstFrame() override;
  void OnHidden() override;
  void UpdateBoosterData() { SetData(); }

  int UnlockLevel() const;
  int Stock() const;
  bool IsDueToBePresented() const;
  Routine CheckUnlock();
};

}  // namespace ProjectTemplate
