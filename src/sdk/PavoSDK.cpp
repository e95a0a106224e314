/*
 * Passes each call of the game on to the manager that does the work: ads to the ads manager,
 * tracking to the track manager, the consent form to the privacy manager. InitSDK has to come
 * first, because tracking starts at the end of a chain: the mediation gets ready, the ads manager
 * reports the consent, tracking starts with that answer, and the delegate hears that the SDK is
 * initialised.
 */
#include "sdk/PavoSDK.h"

#include "engine/scene/Log.h"
#include "sdk/ads/PVSDKAdsManager.h"
#include "sdk/base/PVSDKSingleton.h"
#include "sdk/firebase/PVSDKFirebaseManager.h"
#include "sdk/privacy/PVSDKPrivacyManager.h"
#include "sdk/track/PVSDKTrackManager.h"

namespace {

PVSDKAdsManager& Ads() { return PVSDKAdsManager::SharedIntance(); }
PVSDKTrackManager& Track() { return PVSDKTrackManager::SharedIntance(); }

// Runs when the ads manager reports the mediation ready. Tracking is set up with the consent and
// started before the event goes out, so a handler of that event can already track.
void OnConsentKnown(bool isConsent) {
  Track().InitTrack(isConsent);
  Track().StartTrack();
  PavoSDK::Raise(&PavoSDKDelegate::onSDKInitializationEvent);
}

}  // namespace

PavoSDK& PavoSDK::SharedIntance() { return PVSDKSingleton<PavoSDK>::sharedInstance(); }

void PavoSDK::InitSDK() {
  // The flag guards the delegate as well as the services: a second pass would replace it and lose
  // the handlers that the host has set since.
  if (isInit) return;
  Log::Info("Pavo SDK Init");
  // In place before the services start, so that whatever they raise goes to the new delegate.
  pavoSDKDelegate = std::make_unique<PavoSDKDelegate>();
  Ads().InitAds(Unowned(OnConsentKnown));
  PVSDKFirebaseManager::SharedIntance();  // Its creation starts Firebase.
  // Says that the start was requested, not that it has finished. It is set even when the
  // configuration has no ad key, in which case OnConsentKnown is not called.
  isInit = true;
}

void PavoSDK::LoadAndShowCMPFlow() { PVSDKPrivacyManager::SharedIntance().LoadAndShowCmpFlow(); }

void PavoSDK::TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) {
  Track().TrackEvent(eventName, eventParams);
}

void PavoSDK::TrackEventOnlyFirebase(const std::string& eventName, const PVSDKParams& eventParams) {
  Track().TrackEventOnlyFirebase(eventName, eventParams);
}

void PavoSDK::TrackEventOnlyAppsflyer(const std::string& eventName, const PVSDKParams& eventParams) {
  Track().TrackEventOnlyAppsflyer(eventName, eventParams);
}

void PavoSDK::TrackEventOnlyFacebook(const std::string& eventName, const PVSDKParams& eventParams) {
  Track().TrackEventOnlyFacebook(eventName, eventParams);
}

void PavoSDK::TrackPurchase(const PVSDKParams& eventParams) { Track().TrackPurchase(eventParams); }

void PavoSDK::TrackAdRevenueForFirebase(const PVSDKParams& eventParams) {
  Track().TrackAdRevenueForFirebase(eventParams);
}

void PavoSDK::TrackAdRevenueForAppsflyer(const PVSDKParams& eventParams, const std::string& monetizationNetwork,
                                         platform::MediationNetwork mediationNetwork, const std::string& currency,
                                         double revenue) {
  Track().TrackAdRevenueForAppsflyer(eventParams, monetizationNetwork, mediationNetwork, currency, revenue);
}

void PavoSDK::TrackAdRevenueForFacebook(const PVSDKParams& eventParams, double revenue) {
  Track().TrackAdRevenueForFacebook(eventParams, revenue);
}

void PavoSDK::CreateBanner(const std::string& adUnitId, Color background, platform::AdViewPosition position) {
  Ads().CreateBanner(adUnitId, background, position);
}

void PavoSDK::ShowBanner(const std::string& adUnitId) { Ads().ShowBanner(adUnitId); }
void PavoSDK::HideBanner(const std::string& adUnitId) { Ads().HideBanner(adUnitId); }
void PavoSDK::DestroyBanner(const std::string& adUnitId) { Ads().DestroyBanner(adUnitId); }

void PavoSDK::LoadInterstitial(const std::string& adUnitId) { Ads().LoadInterstitial(adUnitId); }
void PavoSDK::ShowInterstitial(const std::string& adUnitId) { Ads().ShowInterstitial(adUnitId); }
bool PavoSDK::HasInterstitial(const std::string& adUnitId) { return Ads().HasInterstitial(adUnitId); }

void PavoSDK::LoadRewardedAd(const std::string& adUnitId) { Ads().LoadRewardedAd(adUnitId); }
void PavoSDK::ShowRewardedAd(const std::string& adUnitId) { Ads().ShowRewardedAd(adUnitId); }
bool PavoSDK::HasRewardedAd(const std::string& adUnitId) { return Ads().HasRewardedAd(adUnitId); }

void PavoSDK::ShowDebugScreen() { Ads().ShowDebugScreen(); }
