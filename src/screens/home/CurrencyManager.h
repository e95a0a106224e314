#pragma once

#include "foundation/patterns/SceneSingleton.h"

class Button;

namespace ZazeVazeSample {

/// A bar of counters. Several may be shown: coins fly to the one shown last, and to none once that is hidden.
class CurrencyManager : public ZazeVaze::SceneSingleton<CurrencyManager> {
 public:
  // Set by the template. The diamond and settings buttons are optional.
  Ref<Button> coinButton, diamondButton, heartButton, settingButton, _btnAvatar;
  Ref<Node> posCoin, posDiamond;

  /// Opens the shop: its page at home, its popup anywhere else.
  void ClickCoin();
  void ClickDiamond() {}
  void OpenSettingPopup();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnFirstFrame() override;
  void OnHidden() override;
  void ClickHeart();
};

}  // namespace ZazeVazeSample
