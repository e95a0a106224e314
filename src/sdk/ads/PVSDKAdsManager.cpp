/*
 * Starts the mediation with the key from the configuration. Once it reports ready, starts the
 * app-open ads if they are enabled, and hands the player's consent to the callback given to
 * InitAds.
 */
#include "sdk/ads/PVSDKAdsManager.h"

#include <utility>

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"
#include "sdk/base/PVSDKConfigObject.h"
#include "sdk/base/PVSDKSingleton.h"

PVSDKAdsManager& PVSDKAdsManager::SharedIntance() { return PVSDKSingleton<PVSDKAdsManager>::sharedInstance(); }

void PVSDKAdsManager::InitAds(OnPrivacyCompleted onCompleted) {
  isInitAds = false;
  const std::string& key = PVSDKConfigObject::getPlatformConfigObject().applovin_configs.sdk_key;
  if (key.empty()) return;
  Log::Info("PavoSDK : applovin_configs sdk_key");
  _onCompleted = std::move(onCompleted);

  platform::AdMediation& ads = OutsideServices().ads;
  // Added before Initialize, so that the ready answer cannot be missed.
  ads.AddInitializedListener([this] { OnMediationReady(); });
  ads.SetCreativeDebuggerEnabled(true);
  ads.SetSdkKey(key);
  ads.Initialize();
}

void PVSDKAdsManager::ShowDebugScreen() { OutsideServices().ads.ShowMediationDebugger(); }

void PVSDKAdsManager::OnMediationReady() {
  isInitAds = true;
  const PVSDKApplovinConfigObject& config = PVSDKConfigObject::getPlatformConfigObject().applovin_configs;
  // A repeated ready event must not build the manager anew, since its listener points at the first
  // one.
  if (config.app_open_enable && !appOpenManager) {
    Log::Info("PavoSDK : applovin_configs app_open_ad_unit_id{}", config.app_open_ad_unit_id);
    appOpenManager.emplace().StartAppOpen(config.app_open_ad_unit_id);
  }
  // The member is emptied before the call, so the same callback is not answered twice.
  std::exchange(_onCompleted, nullptr)(OutsideServices().ads.HasUserConsent());
}
