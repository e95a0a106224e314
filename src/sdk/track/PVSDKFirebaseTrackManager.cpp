/*
 * Sends events to Firebase analytics once the availability check has succeeded. Init copies the
 * result if it is already there, or else waits for it through the manager's handler.
 */
#include "sdk/track/PVSDKFirebaseTrackManager.h"

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"
#include "platform/services/FirebaseAnalytics.h"
#include "sdk/firebase/PVSDKFirebaseManager.h"

void PVSDKFirebaseTrackManager::Init(bool /*isConsent*/) {
  Log::Info("PavoSDK : FirebaseManager : Init");
  PVSDKFirebaseManager& firebase = PVSDKFirebaseManager::SharedIntance();
  isGooglePlayServicesAvailable = firebase.isGooglePlayServicesAvailable;
  if (isGooglePlayServicesAvailable) return;
  // The handler holds this, so the tracker must stay at its address.
  firebase.OnFirebaseInitializationEvent(
      Unowned([this](bool available) { isGooglePlayServicesAvailable = available; }));
}

void PVSDKFirebaseTrackManager::TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) {
  // Events that come before then are not kept for later.
  if (!isGooglePlayServicesAvailable) return;
  platform::Parameters parameters;
  for (const auto& [key, value] : eventParams) parameters.push_back(ToParameter(key, value));
  OutsideServices().analytics.LogEvent(eventName, parameters);
  Log::Info("PavoSDK : PVSDKFirebaseTrackManager : TrackEvent: {} | params: {}", eventName, PVSDKText(eventParams));
}
