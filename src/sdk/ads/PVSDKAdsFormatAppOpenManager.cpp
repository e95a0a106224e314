/*
 * Listens for app-open ads that close and loads the next one, under the id that the member holds
 * at that moment.
 */
#include "sdk/ads/PVSDKAdsFormatAppOpenManager.h"

#include "engine/OutsideServices.h"
#include "platform/services/AdMediation.h"

using namespace platform;

void PVSDKAdsFormatAppOpenManager::StartAppOpen(std::string adUnitId) {
  OutsideServices().ads.AddAdListener(AdFormat::AppOpen, [this](const AdEvent& event) {
    if (event.kind == AdEvent::Kind::Hidden) OutsideServices().ads.Load(AdFormat::AppOpen, appOpenAdUnitId);
  });
  appOpenAdUnitId = std::move(adUnitId);
}
