#include "sdk/ads/PVSDKAdsFormatAppOpenManager.h"

#include "platform/services/AdMediation.h"
#include "sdk/base/PVSDKServices.h"

using namespace platform;

void PVSDKAdsFormatAppOpenManager::StartAppOpen(std::string adUnitId) {
  PVSDKServices().ads.AddAdListener(AdFormat::AppOpen, [this](const AdEvent& event) {
    if (event.kind == AdEvent::Kind::Hidden) PVSDKServices().ads.Load(AdFormat::AppOpen, appOpenAdUnitId);
  });
  appOpenAdUnitId = std::move(adUnitId);
}
