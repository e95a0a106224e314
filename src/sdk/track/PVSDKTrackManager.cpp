/*
 * Creates the trackers and passes each call on to them. InitTrack decides from the configuration
 * which ones exist; before it runs, the tracking calls do nothing. The general calls loop over
 * Trackers(), while those for one service test its optional and skip it when empty.
 */
#include "sdk/track/PVSDKTrackManager.h"

#include "sdk/base/PVSDKConfigObject.h"
#include "sdk/base/PVSDKSingleton.h"

PVSDKTrackManager& PVSDKTrackManager::SharedIntance() { return PVSDKSingleton<PVSDKTrackManager>::sharedInstance(); }

// A repeated call creates what is still missing and leaves existing trackers as they are, so a
// changed isConsent does not reach them.
void PVSDKTrackManager::InitTrack(bool isConsent) {
  const PVSDKPlatformConfigObject& config = PVSDKConfigObject::getPlatformConfigObject();
  if (!firebaseManager) firebaseManager.emplace().Init(isConsent);
  if (!appsflyerManager && !config.appsflyer_configs.dev_key.empty()) {
    appsflyerManager.emplace();
    // Init reads both fields, so they are set between emplace and Init.
    appsflyerManager->devKey = config.appsflyer_configs.dev_key;
    appsflyerManager->appId = config.appsflyer_configs.app_id;
    appsflyerManager->Init(isConsent);
  }
  // Facebook has its app id from settings of its own; this one only says that there is an account.
  if (!facebookManager && !config.facebook_configs.app_id.empty()) facebookManager.emplace().Init(isConsent);
}

void PVSDKTrackManager::StartTrack() {
  // AppsFlyer alone acts on this and on StopTrack; the other two inherit empty methods and go on
  // sending.
  for (PVSDKBaseTrackInternal* tracker : Trackers()) tracker->StartTrack();
}

void PVSDKTrackManager::StopTrack() {
  for (PVSDKBaseTrackInternal* tracker : Trackers()) tracker->StopTrack();
}

void PVSDKTrackManager::TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) {
  for (PVSDKBaseTrackInternal* tracker : Trackers()) tracker->TrackEvent(eventName, eventParams);
}

void PVSDKTrackManager::TrackPurchase(const PVSDKParams& eventParams) {
  // Each tracker picks the event's name: "purchase", "af_purchase" or "fb_mobile_purchase".
  for (PVSDKBaseTrackInternal* tracker : Trackers()) tracker->TrackPurchase(eventParams);
}

void PVSDKTrackManager::TrackEventOnlyFirebase(const std::string& eventName, const PVSDKParams& eventParams) {
  if (firebaseManager) firebaseManager->TrackEvent(eventName, eventParams);
}

void PVSDKTrackManager::TrackEventOnlyAppsflyer(const std::string& eventName, const PVSDKParams& eventParams) {
  if (appsflyerManager) appsflyerManager->TrackEvent(eventName, eventParams);
}

void PVSDKTrackManager::TrackEventOnlyFacebook(const std::string& eventName, const PVSDKParams& eventParams) {
  if (facebookManager) facebookManager->TrackEvent(eventName, eventParams);
}

void PVSDKTrackManager::TrackAdRevenueForFirebase(const PVSDKParams& eventParams) {
  if (firebaseManager) firebaseManager->TrackAdRevenue(eventParams);
}

void PVSDKTrackManager::TrackAdRevenueForAppsflyer(const PVSDKParams& eventParams,
                                                   const std::string& monetizationNetwork,
                                                   platform::MediationNetwork mediationNetwork,
                                                   const std::string& currency, double revenue) {
  if (!appsflyerManager) return;
  // The braces fill an AdRevenue in the order of its fields: network, mediation, currency, amount.
  appsflyerManager->TrackAdRevenue(eventParams, {monetizationNetwork, mediationNetwork, currency, revenue});
}

void PVSDKTrackManager::TrackAdRevenueForFacebook(const PVSDKParams& eventParams, double revenue) {
  if (facebookManager) facebookManager->TrackAdRevenue(eventParams, revenue);
}

// Built anew for each call, so a tracker created since the last one is included. The pointers lead
// into the optionals, which keep ownership.
std::vector<PVSDKBaseTrackInternal*> PVSDKTrackManager::Trackers() {
  std::vector<PVSDKBaseTrackInternal*> trackers;
  if (firebaseManager) trackers.push_back(&*firebaseManager);
  if (appsflyerManager) trackers.push_back(&*appsflyerManager);
  if (facebookManager) trackers.push_back(&*facebookManager);
  return trackers;
}
