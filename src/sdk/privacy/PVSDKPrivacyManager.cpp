#include "sdk/privacy/PVSDKPrivacyManager.h"

#include "platform/services/AdMediation.h"
#include "sdk/base/PVSDKServices.h"
#include "sdk/base/PVSDKSingleton.h"

PVSDKPrivacyManager& PVSDKPrivacyManager::SharedIntance() {
  return PVSDKSingleton<PVSDKPrivacyManager>::sharedInstance();
}

void PVSDKPrivacyManager::LoadAndShowCmpFlow() {
  PVSDKServices().ads.ShowConsentFlow([](const std::string& /*error*/) {});
}
