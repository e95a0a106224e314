#pragma once

#include "sdk/ads/PVSDKAdSlots.h"
#include "sdk/ads/PVSDKAdsBaseAdsFormatManager.h"

/// A format that covers the game. Once a unit has been asked for, it is loaded again after every ad and every failure.
class PVSDKAdsFormatFullScreenManager : public PVSDKAdsBaseAdsFormatManager {
 protected:
  PVSDKAdsFormatFullScreenManager(platform::AdFormat format, const PVSDKAdSlots& slots);

  void Load(const std::string& adUnitId) const;
  void ShowIfReady(const std::string& adUnitId) const;
  bool IsReady(const std::string& adUnitId) const;

 private:
  void OnAdEvent(const platform::AdEvent& event);
  void RetryLater(const std::string& adUnitId);

  platform::AdFormat _format;
  PVSDKAdSlots _slots;
  std::int64_t retryAttempt = 0;  // Failed loads since the last good one, of any unit.
};

class PVSDKAdsFormatInterstitialManager : public PVSDKAdsFormatFullScreenManager {
 public:
  PVSDKAdsFormatInterstitialManager();
  static PVSDKAdsFormatInterstitialManager& SharedIntance();

  void LoadInterstitial(const std::string& adUnitId) const { Load(adUnitId); }
  void ShowInterstitial(const std::string& adUnitId) const { ShowIfReady(adUnitId); }
  bool HasInterstitial(const std::string& adUnitId) const { return IsReady(adUnitId); }
};

class PVSDKAdsFormatRewardedAdsManager : public PVSDKAdsFormatFullScreenManager {
 public:
  PVSDKAdsFormatRewardedAdsManager();
  static PVSDKAdsFormatRewardedAdsManager& SharedIntance();

  void LoadRewardedAd(const std::string& adUnitId) const { Load(adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) const { ShowIfReady(adUnitId); }
  bool HasRewardedAd(const std::string& adUnitId) const { return IsReady(adUnitId); }
};
