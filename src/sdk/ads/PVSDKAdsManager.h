#pragma once

#include <optional>

#include "engine/scene/Callback.h"
#include "sdk/ads/PVSDKAdsFormatAppOpenManager.h"
#include "sdk/ads/PVSDKAdsFormatBannerManager.h"
#include "sdk/ads/PVSDKAdsFormatFullScreenManager.h"

/// Starts the ad mediation, and passes each call to the manager of its format.
class PVSDKAdsManager : public PVSDKBaseManager {
 public:
  /// Takes whether the player has given consent.
  using OnPrivacyCompleted = Callback<bool>;

  /// The mediation is ready.
  bool isInitAds = false;

  static PVSDKAdsManager& SharedIntance();

  /// Answers once, when the mediation is ready; without a key in the configuration, never.
  void InitAds(OnPrivacyCompleted onCompleted);
  void ShowDebugScreen();

  void CreateBanner(const std::string& adUnitId, Color background, platform::AdViewPosition position) {
    Banners::SharedIntance().CreateBanner(adUnitId, background, position);
  }
  void ShowBanner(const std::string& adUnitId) { Banners::SharedIntance().ShowBanner(adUnitId); }
  void HideBanner(const std::string& adUnitId) { Banners::SharedIntance().HideBanner(adUnitId); }
  void DestroyBanner(const std::string& adUnitId) { Banners::SharedIntance().DestroyBanner(adUnitId); }

  void LoadInterstitial(const std::string& adUnitId) { Interstitials::SharedIntance().LoadInterstitial(adUnitId); }
  void ShowInterstitial(const std::string& adUnitId) { Interstitials::SharedIntance().ShowInterstitial(adUnitId); }
  bool HasInterstitial(const std::string& adUnitId) { return Interstitials::SharedIntance().HasInterstitial(adUnitId); }

  void LoadRewardedAd(const std::string& adUnitId) { RewardedAds::SharedIntance().LoadRewardedAd(adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) { RewardedAds::SharedIntance().ShowRewardedAd(adUnitId); }
  bool HasRewardedAd(const std::string& adUnitId) { return RewardedAds::SharedIntance().HasRewardedAd(adUnitId); }

 private:
  using Banners = PVSDKAdsFormatBannerManager;
  using Interstitials = PVSDKAdsFormatInterstitialManager;
  using RewardedAds = PVSDKAdsFormatRewardedAdsManager;

  void OnMediationReady();

  std::optional<PVSDKAdsFormatAppOpenManager> appOpenManager;
  OnPrivacyCompleted _onCompleted;
};
