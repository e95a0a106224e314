/*
 * Keeps interstitial and rewarded ads in stock and reports their events. One base class does the
 * work for both formats; the two singletons at the end differ in the format and the slot table
 * they hand it. The first load has to be asked for from outside, after which OnAdEvent asks again
 * when an ad closes, fails to display or fails to load.
 */
#include "sdk/ads/PVSDKAdsFormatFullScreenManager.h"

#include <algorithm>

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"
#include "engine/scene/MainThread.h"
#include "platform/Workers.h"
#include "sdk/base/PVSDKSingleton.h"

using namespace platform;

namespace {

// Caps the exponent of the retry delay, so the shift stays in range however long the loads keep
// failing.
constexpr std::int64_t kMostDoublings = 6;

constexpr PVSDKAdSlots kInterstitialSlots{
    .loaded = &PavoSDKDelegate::onInterstitialLoadedEvent,
    .loadFailed = &PavoSDKDelegate::onInterstitialLoadFailedEvent,
    .displayed = &PavoSDKDelegate::onInterstitialDisplayedEvent,
    .clicked = &PavoSDKDelegate::onInterstitialClickedEvent,
    .revenuePaid = &PavoSDKDelegate::onInterstitialAdRevenuePaidEvent,
    .hidden = &PavoSDKDelegate::onInterstitialHiddenEvent,
    .displayFailed = &PavoSDKDelegate::onInterstitialAdFailedToDisplayEvent,
};

constexpr PVSDKAdSlots kRewardedSlots{
    .loaded = &PavoSDKDelegate::onRewardedAdLoadedEvent,
    .loadFailed = &PavoSDKDelegate::onRewardedAdLoadFailedEvent,
    .displayed = &PavoSDKDelegate::onRewardedAdDisplayedEvent,
    .clicked = &PavoSDKDelegate::onRewardedAdClickedEvent,
    .revenuePaid = &PavoSDKDelegate::onRewardedAdRevenuePaidEvent,
    .hidden = &PavoSDKDelegate::onRewardedAdHiddenEvent,
    .displayFailed = &PavoSDKDelegate::onRewardedAdFailedToDisplayEvent,
    .rewarded = &PavoSDKDelegate::onRewardedAdReceivedRewardEvent,
};

}  // namespace

PVSDKAdsFormatFullScreenManager::PVSDKAdsFormatFullScreenManager(AdFormat format, const PVSDKAdSlots& slots)
    : _format(format), _slots(slots) {
  // The listener keeps a bare this, so the manager must stay where it is for as long as the
  // mediation can call it.
  OutsideServices().ads.AddAdListener(format, [this](const AdEvent& event) { OnAdEvent(event); });
}

void PVSDKAdsFormatFullScreenManager::Load(const std::string& adUnitId) const {
  OutsideServices().ads.Load(_format, adUnitId);
}

void PVSDKAdsFormatFullScreenManager::ShowIfReady(const std::string& adUnitId) const {
  // A unit that is not ready is not loaded here, and no event tells the caller that nothing was
  // shown.
  if (IsReady(adUnitId)) OutsideServices().ads.Show(_format, adUnitId);
}

bool PVSDKAdsFormatFullScreenManager::IsReady(const std::string& adUnitId) const {
  return OutsideServices().ads.IsReady(_format, adUnitId);
}

void PVSDKAdsFormatFullScreenManager::OnAdEvent(const AdEvent& event) {
  using enum AdEvent::Kind;
  if (event.kind == Loaded) retryAttempt = 0;
  if (event.kind == LoadFailed) RetryLater(event.info.adUnitId);
  // Asked for before the event is forwarded, so when the host hears that an ad has closed, the
  // request for the next is already made.
  if (event.kind == Hidden || event.kind == DisplayFailed) Load(event.info.adUnitId);
  if (event.kind == Rewarded && _slots.rewarded) {
    Log::Info("Rewarded user: {} {}", event.reward.amount, event.reward.label);
  }
  _slots.Forward(event);
}

void PVSDKAdsFormatFullScreenManager::RetryLater(const std::string& adUnitId) {
  // The count goes up before it is used: the first failure gives 1 << 1 = 2, the second 4, the
  // sixth 64, and later ones stay at 64 until a load succeeds.
  const int milliseconds = 1 << std::min(++retryAttempt, kMostDoublings);
  // The timer holds copies and nothing of the manager's, so it does not matter which of the two ends first.
  const Action reload = Unowned([format = _format, adUnitId] { OutsideServices().ads.Load(format, adUnitId); });
  // The worker only waits; the reload is posted so that the mediation is called on the main
  // thread.
  Engine::Host().workers.Run([reload] { MainThread::Post(reload); }, milliseconds);
}

PVSDKAdsFormatInterstitialManager::PVSDKAdsFormatInterstitialManager()
    : PVSDKAdsFormatFullScreenManager(AdFormat::Interstitial, kInterstitialSlots) {}

PVSDKAdsFormatInterstitialManager& PVSDKAdsFormatInterstitialManager::SharedIntance() {
  return PVSDKSingleton<PVSDKAdsFormatInterstitialManager>::sharedInstance();
}

PVSDKAdsFormatRewardedAdsManager::PVSDKAdsFormatRewardedAdsManager()
    : PVSDKAdsFormatFullScreenManager(AdFormat::Rewarded, kRewardedSlots) {}

PVSDKAdsFormatRewardedAdsManager& PVSDKAdsFormatRewardedAdsManager::SharedIntance() {
  return PVSDKSingleton<PVSDKAdsFormatRewardedAdsManager>::sharedInstance();
}
