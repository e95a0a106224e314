#pragma once

#include "engine/scene/Component.h"
#include "player/items/CurrencyInfo.h"

class Image;
class Label;

namespace Vellum::UI {

/// One reward: its icon and how much of it.
class ItemClaimUI : public Component {
 public:
  // Set by the template.
  Ref<Image> _imgIcon;
  Ref<Label> _txtAmount;
  /// Coins shown here join those that are to fly to the home screen's counter. Off for a mere preview.
  bool _setDataSceneCoinValue = true;

  void SetData(ZazeVazeSample::ItemResourceType item, int amount);
  void SetData(ZazeVazeSample::CurrencyInfo currencyInfo) {
    SetData(currencyInfo.itemResourceType, currencyInfo.value);
  }
};

}  // namespace Vellum::UI
