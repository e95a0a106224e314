#pragma once

#include "foundation/editor/Markers.h"
#include "foundation/patterns/SceneSingleton.h"
#include "services/ads/AdRequest.h"

namespace ZazeVaze {

/// The slot of AdMob's app-open ads: their settings, with no network behind them.
class AppOpenAdManager : public SceneSingleton<AppOpenAdManager> {
 public:
  // Set by the scene.
  bool autoShowInSpl = true;
  AnalyticID::KeyAds _keyAdsSPL = AnalyticID::KeyAds::none, _interBackFillSpl = AnalyticID::KeyAds::none;
  bool autoRegistAppStateEventNotifier = true;
  AnalyticID::KeyAds _keyAdsAppBack = AnalyticID::KeyAds::none, _interBackFillAppBack = AnalyticID::KeyAds::none;
  float _interval = 0;

  /// The splash has handed over to the first scene.
  TovixUlts::Ults::HideInNormalInspector<bool> splAdsShowed = false;

  void LoadAd() {}
  void ResetTimeShowAds() {}
  void ShowAdIfAvailable(const Action& /*action*/ = {}) {}
};

}  // namespace ZazeVaze
