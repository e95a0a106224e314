/*
 * Creates, shows, hides and destroys banner views through the mediation, which finds each by its
 * ad unit id, and passes banner events on to the delegate.
 */
#include "sdk/ads/PVSDKAdsFormatBannerManager.h"

#include <utility>

#include "engine/OutsideServices.h"
#include "sdk/ads/PVSDKAdSlots.h"
#include "sdk/base/PVSDKSingleton.h"

using namespace platform;

namespace {

// Displayed, DisplayFailed, Rewarded and Hidden have no entry, so banner events of those kinds
// reach no handler.
constexpr PVSDKAdSlots kSlots{
    .loaded = &PavoSDKDelegate::onBannerAdLoadedEvent,
    .loadFailed = &PavoSDKDelegate::onBannerAdLoadFailedEvent,
    .clicked = &PavoSDKDelegate::onBannerAdClickedEvent,
    .revenuePaid = &PavoSDKDelegate::onBannerAdRevenuePaidEvent,
    .expanded = &PavoSDKDelegate::onBannerAdExpandedEvent,
    .collapsed = &PavoSDKDelegate::onBannerAdCollapsedEvent,
};

}  // namespace

PVSDKAdsFormatBannerManager& PVSDKAdsFormatBannerManager::SharedIntance() {
  return PVSDKSingleton<PVSDKAdsFormatBannerManager>::sharedInstance();
}

void PVSDKAdsFormatBannerManager::CreateBanner(const std::string& adUnitId, Color background, AdViewPosition position) {
  AdMediation& ads = OutsideServices().ads;
  ads.CreateView(AdFormat::Banner, adUnitId, position);
  ads.SetViewBackground(adUnitId, background);
  // One listener serves the banners of every unit. The exchange returns the old flag, so the first
  // call sees false and goes on to add the listener; without it, a second banner would make each
  // event arrive twice.
  if (std::exchange(_isListening, true)) return;
  ads.AddAdListener(AdFormat::Banner, [](const AdEvent& event) { kSlots.Forward(event); });
}

void PVSDKAdsFormatBannerManager::ShowBanner(const std::string& adUnitId) {
  OutsideServices().ads.SetViewVisible(adUnitId, true);
}

void PVSDKAdsFormatBannerManager::HideBanner(const std::string& adUnitId) {
  OutsideServices().ads.SetViewVisible(adUnitId, false);
}

void PVSDKAdsFormatBannerManager::DestroyBanner(const std::string& adUnitId) {
  OutsideServices().ads.DestroyView(adUnitId);
}
