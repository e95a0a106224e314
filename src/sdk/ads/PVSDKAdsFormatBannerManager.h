#pragma once

#include "platform/services/AdMediation.h"
#include "sdk/ads/PVSDKAdsBaseAdsFormatManager.h"

/// Banners, whose events reach the delegate once the first has been created.
class PVSDKAdsFormatBannerManager : public PVSDKAdsBaseAdsFormatManager {
 public:
  static PVSDKAdsFormatBannerManager& SharedIntance();

  void CreateBanner(const std::string& adUnitId, Color background, platform::AdViewPosition position);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);

 private:
  bool _isListening = false;
};
