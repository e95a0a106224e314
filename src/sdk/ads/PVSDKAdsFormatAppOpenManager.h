#pragma once

#include <string>

#include "sdk/ads/PVSDKAdsBaseAdsFormatManager.h"

/// Loads a new app-open ad whenever one closes. It neither asks for the first nor shows any.
class PVSDKAdsFormatAppOpenManager : public PVSDKAdsBaseAdsFormatManager {
 public:
  void StartAppOpen(std::string adUnitId);
  void ShowAdIfReady() {}
  void OnApplicationPause(bool /*paused*/) {}

 private:
  std::string appOpenAdUnitId;
};
