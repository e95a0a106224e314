#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Shows how a host uses the wrapper: starts it, logs what it reports, and tries it out from buttons.
class PVSDKExampleController : public Component {
 public:
  // Set by the scene.
  std::string rewardedAdUnitId;

  void OnBtnTrackAEvent();
  void OnBtnLoadRewarded();
  void OnBtnShowRewarded();
  void OnBtnShowDebugScreen();
  /// Throws, to give the crash reporter something to record.
  void OnBtnForceACrash();

  // The example has no unit for these formats.
  void OnBtnCreateBanner() {}
  void OnBtnShowBanner() {}
  void OnBtnHideBanner() {}
  void OnBtnLoadInterstitial() {}
  void OnBtnShowInterstitial() {}

 private:
  void OnFirstFrame() override { InitPavoSDK(); }
  void InitPavoSDK();

  bool isInitPavoSDK = false;
};
