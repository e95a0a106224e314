#pragma once

#include "foundation/patterns/SceneSingleton.h"

class Button;

namespace ZazeVazeSample {

/// A bar of counters. Several may be shown: `Instance()` is the latest of them, and the one that coins fly to.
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
