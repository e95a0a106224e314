#pragma once

#include "player/items/ItemResourceType.h"
#include "presentation/canvas/SingletonUI.h"

class Button;
class Image;
class Label;

namespace TovixUlts {
class AnimatorController;
}

namespace ProjectTemplate {

class ItemBooster;

/// Presents a booster, once, at the level that unlocks it.
class UnlockBooster : public ZazeVaze::SingletonUI<UnlockBooster> {
 public:
  // Set by the template.
  Ref<Button> getButton;
  Ref<Image> boosterIcon;
  Ref<Image> boosterNameIcon;  ///< Optional.
  Ref<Label> _txtUsing;
  Ref<Label> _txtName;  ///< Optional.
  Ref<TovixUlts::AnimatorController> _animator;

  /// `button` is where the booster flies when it is taken.
  void Show(ZazeVazeSample::ItemResourceType type, ItemBooster& button);

  Image& BoosterIcon() const { return *boosterIcon; }

 private:
  void OnShown() override;
  void OnFirstFrame() override;
  void Take();

  ZazeVazeSample::ItemResourceType boosterType = ZazeVazeSample::ItemResourceType::None;
  Ref<ItemBooster> itemBooster;
};

}  // namespace ProjectTemplate
