#pragma once

#include "player/items/ItemResourceType.h"
#include "presentation/canvas/SingletonUI.h"

class Button;
class Image;
class Label;

namespace TovixUlts {
class AnimatorController;
}

namespace Vellum {

/// Sells more of a booster that has run out: a pack for coins, or fewer for a rewarded ad.
class MoreBoosterPopup : public ZazeVaze::SingletonUI<MoreBoosterPopup> {
 public:
  // Set by the template.
  Ref<Image> imageItem;
  Ref<Label> textCostItem;
  Ref<Button> btnClose, btnBuyByCoin, btnBuyByAds;
  Ref<TovixUlts::AnimatorController> _animator;
  Ref<Label> _txtUse;
  /// How many boosters an ad brings, and how many the price in coins.
  int adsValue = 1, coinValue = 3;

  /// Says which booster is on offer. Call it right after the push.
  void SetUp(ZazeVazeSample::ItemResourceType itemResourceType);
  void Pop() override;

 private:
  void OnCreate() override;
  void OnShown() override;
  void GetMoreItemByCoin();
  void GetMoreItemByAds();
  void FinishSale();

  ZazeVazeSample::ItemResourceType type = ZazeVazeSample::ItemResourceType::None;
};

}  // namespace Vellum
