/*
 * Hands a request for the consent form to the ad mediation.
 */
#include "sdk/privacy/PVSDKPrivacyManager.h"

#include "engine/OutsideServices.h"
#include "platform/services/AdMediation.h"
#include "sdk/base/PVSDKSingleton.h"

PVSDKPrivacyManager& PVSDKPrivacyManager::SharedIntance() {
  return PVSDKSingleton<PVSDKPrivacyManager>::sharedInstance();
}

// Gives the caller no outcome: the callback ignores the error text.
void PVSDKPrivacyManager::LoadAndShowCmpFlow() {
  OutsideServices().ads.ShowConsentFlow([](const std::string& /*error*/) {});
}
