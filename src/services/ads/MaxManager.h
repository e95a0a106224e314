#pragma once

#include <string>

#include "platform/services/AdMediation.h"
#include "services/ads/AdsManager.h"

namespace ZazeVaze {

/// The adapter for AppLovin MAX.
class MaxManager : public AdsManager {
 public:
  using MaxLogType = LogType;

  // Set by the scene.
  bool showMediationDebugger = false;
  /// Offer the first app-open ad, if it loads soon after the start.
  bool aoaOnStart = false;
  BannerPosition bannerPositionEditor = BannerPosition::Bottom;

  ZazeVaze::MediationType MediationType() const override { return ZazeVaze::MediationType::Applovin; }
  void Init() override;

  void ShowAdsBanner(BannerPosition position, const AdRequest& request, bool normalBanner) override;
  void HideAdsBanner() override;
  void LoadBannerAd() override;
  void SetBannerPosition(BannerPosition position);

  void ShowMrec() override;
  void HideMrec() override;
  void LoadMrec() override;

  void ShowAdsReward(const AdRequest& request) override;
  bool IsRewardAdReady(AnalyticID::KeyAds key) override;
  void LoadRewardAd(AnalyticID::KeyAds key) override;

  void ShowAdsInterstitial(const AdRequest& request) override;
  bool IsInterAdReady(AnalyticID::KeyAds key) override;
  void LoadInterstitial(AnalyticID::KeyAds key) override;

 protected:
  /// Unused: a duration is worked out at the moment that it is reported.
  double _endTimeShowAd = 0;

 private:
  using AdListener = Callback<const platform::AdEvent&>;

  static void MaxLog(std::string_view text, MaxLogType type = MaxLogType::Debug) { AdsLog(text, type); }
  /// Warns when it is not.
  static bool IsSet(const std::string& value, std::string_view name);

  void OnPauseChanged(bool paused) override;
  void OnSdkReady();
  void LoadAds();
  bool TryBackfill(AnalyticID::AdsType adsType, const AdRequest& request);

  void OnBannerEvent(const platform::AdEvent& event);
  void OnMrecEvent(const platform::AdEvent& event);
  void OnInterstitialEvent(const platform::AdEvent& event);
  void OnRewardedEvent(const platform::AdEvent& event);
  Routine FinishRewarded(platform::AdInfo info);

  void OnAppOpenEvent(const platform::AdEvent& event);
  void OnAoaAdLoadedEvent();
  void OnAoaAdLoadFailedEvent() { MaxLog("MAX: OnAoaAdLoadFailedEvent"); }
  void OnAoaAdClickedEvent() { MaxLog("MAX: OnAoaAdClickedEvent"); }
  void OnAdDisplayedEvent();
  static void OnAppOpenDismissedEvent();
  static void OnAoaAdRevenuePaidEvent(const platform::AdInfo& info);

  /// Real time, so that an ad's duration counts while some overlay has the game paused.
  double _startTimeShowAd = 0;
};

}  // namespace ZazeVaze
