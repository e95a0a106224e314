#pragma once

#include "presentation/canvas/BaseUI.h"
#include "services/ads/NativeAdsItem.h"

class Button;

namespace ZazeVaze {

/// The full-screen page of a native ad, which pauses the game.
class NativeFull : public BaseUI {
 public:
  // Set by the template.
  Ref<Label> _txtTime;
  Ref<Image> _imgClose;
  Ref<Button> _btnClose;
  Ref<NativeAdsItem> _item;

  static void ShowNativeFull(AnalyticID::KeyAds key, Action callback);
  /// There is never an ad to fill the page, so it closes and calls back at once.
  void Show(AnalyticID::KeyAds key, Action callback);
  void Close();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void OnFocusChanged(bool hasFocus) override;
  Routine CountDown();

  int _currentTime = 0;
  bool _canClose = false;
  Action _action;
};

}  // namespace ZazeVaze
