/*
 * Carries what the network adapters share around loading and showing ads. An adapter stores the
 * request's callback, shows its ad and passes the network's reports to the event methods here,
 * which mute or unmute the game, keep the interstitial interval, answer the callback and load the
 * next ad. Failed loads are retried after growing delays, and a success resets the count. Backfill
 * walks from one manager to the next through the settings, until one has an ad ready or the chain
 * ends.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Time.h"
#include "foundation/routines/CoroutineUtils.h"
#include "services/ads/API.h"
#include "services/ads/APIHandle.h"
#include "services/ads/ZazeVazeSettings.h"
#include "services/analytics/TrackingManager.h"
#include "services/remote/FirebaseRemote.h"

namespace ZazeVaze {

using namespace ZazeVazeSample;
using AnalyticID::AdsType;
using AnalyticID::KeyAds;
using TovixUlts::CoroutineUtils;

namespace {

constexpr int kMaxDoublings = 5;
/// Some networks report the reward a moment after the ad has closed.
constexpr double kLateRewardSeconds = 0.5;

// One time for all managers, so an interstitial from one network holds back the others too.
PerRun<double> _lastTimeShowInterstitial;

// Gives 1, 2, 4, 8, 16, 32 and then stays at 32. The cap also keeps the shift in range however
// many attempts have failed.
float Doubled(int times) { return static_cast<float>(1 << std::min(times, kMaxDoublings)); }

// Clears the callback before calling it, so it is not answered twice, and a new request made
// inside it can store its own without losing it afterwards.
void Answer(AdCallback& callback, bool success) { std::exchange(callback, nullptr)(success); }

// A network's ad leaves the time scale alone, so closing one cannot lift a pause that some overlay holds.
void MuteGame() { AudioListener::SetVolume(0); }
void UnmuteGame() { AudioListener::SetVolume(1); }

}  // namespace

const ZazeVaze::ZazeVazeSettings& AdsManager::ZazeVazeSettings() { return API::Instance()->ZazeVazeSetting(); }

void AdsManager::AdsLog(std::string_view text, LogType type) {
  if (type == LogType::Debug) {
    Log::Info(text);
  } else {
    Log::Warning(text);
  }
}

bool AdsManager::CanShowFull() {
  // The flag belongs to each manager and is spent by asking, whether or not an ad follows. From
  // then on the interval decides: with 30 seconds and a last ad at 100, the next is due at 130.
  if (!std::exchange(startAds, true)) return true;
  return Time::Now() - *_lastTimeShowInterstitial >= FirebaseRemote::Instance()->GetApiInfor().InterstitialInterval;
}

void AdsManager::ResetTimeShowInterstitial() { *_lastTimeShowInterstitial = Time::Now(); }

// The settings name the next source and its kind, which may differ from the kind asked for, so a
// request can move between interstitial and rewarded ads. The walk ends with false when there is
// no next manager or its kind is neither of the two.
bool AdsManager::CanCallFallback(AdsType adsType, bool call, const AdRequest& request) {
  AdsType kind = AdsType::none;
  const Ref<AdsManager> next = ZazeVazeSettings().GetAdsFullManagerBackFill(MediationType(), adsType, kind);
  if (!next || (kind != AdsType::interstitial && kind != AdsType::rewarded)) return false;

  const bool rewarded = kind == AdsType::rewarded;
  const bool ready = rewarded ? next->IsRewardAdReady(request.key) : next->IsInterAdReady(request.key);
  // Goes on from the next manager with its own kind, not the original one, since that pair is what
  // marks the place in the chain.
  if (!ready) return next->CanCallFallback(kind, call, request);
  if (call && rewarded) next->ShowAdsReward(request);
  if (call && !rewarded) next->ShowAdsInterstitial(request);
  return true;
}

bool AdsManager::CanCallFallback(AdsType adsType, const AdRequest& request) {
  return CanCallFallback(adsType, false, request);
}

bool AdsManager::CallFallback(AdsType adsType, const AdRequest& request) {
  return CanCallFallback(adsType, true, request);
}

bool AdsManager::TestBackfill(AdsType adsType, KeyAds key) {
  return API::Instance()->IsTestBackfill() && CanCallFallback(adsType, {.key = key});
}

// The count goes up after it is used, so the first wait is the plain retry time. With a retry time
// of 2 seconds the waits are 2, 4, 8 and so on up to 64.
RoutineHandle AdsManager::BackOff(int& attempts, Action reload) {
  return CoroutineUtils::DelayedCall(*this, Doubled(attempts++) * ZazeVazeSettings().timeRetryLoadAds,
                                     std::move(reload));
}

void AdsManager::ShowAdsBanner(BannerPosition /*position*/, const AdRequest& /*request*/, bool normalBanner) {
  bannerIsNormal = normalBanner;
}

void AdsManager::ReloadBanner() {
  // Each failure starts two loads, so unchecked they would double without end.
  if (_coroutineReloadBanner.IsRunning()) return;
  // Set before the immediate load below, so that a failure reported during that load finds the
  // retry running and starts nothing more.
  _coroutineReloadBanner = BackOff(retryAttemptBanner, Bind(&AdsManager::LoadBannerAd));
  LoadBannerAd();
}

void AdsManager::ShowMrec() { AdsLog("ShowMrec"); }

void AdsManager::HideMrec() { AdsLog("HideMrec"); }

void AdsManager::LoadMrec() {
  AdsLog("LoadMrec");
  // The delayed retry runs this method itself. Dropping the handle lets a failure during this load
  // schedule the next retry instead of being taken for one that is already waited for.
  _coroutineReloadMrec = {};
}

void AdsManager::MrecAdLoadedEvent() {
  AdsLog("MrecAdLoadedEvent");
  retryAttemptMrec = 0;
}

void AdsManager::MrecAdClickEvent() { AdsLog("MrecAdClickEvent"); }

void AdsManager::MrecAdCloseEvent() {
  AdsLog("MrecAdCloseEvent");
  LoadMrec();
}

void AdsManager::MrecAdLoadFailEvent() {
  AdsLog("MrecAdLoadFailEvent");
  ReloadMrec();
}

void AdsManager::MrecAdShowFailEvent() {
  AdsLog("MrecAdShowFailEvent");
  ReloadMrec();
}

void AdsManager::ReloadMrec() {
  // Counted even when a retry is already waiting, so that failures in the meantime lengthen the
  // next wait. As it goes up before use, the first wait is 2 seconds; the retry time from the
  // settings plays no part.
  ++retryAttemptMrec;
  if (_coroutineReloadMrec.IsRunning()) return;
  _coroutineReloadMrec = CoroutineUtils::DelayedCall(*this, Doubled(retryAttemptMrec), Bind(&AdsManager::LoadMrec));
}

void AdsManager::InterAdLoadedEvent() {
  retryAttemptInter = 0;
  APIHandle::InterAdLoadedEvent();
}

void AdsManager::InterAdImpressionEvent() {
  MuteGame();
  retryAttemptInter = 0;
  // The interval runs from the moment the ad appears, not from its closing.
  ResetTimeShowInterstitial();
  APIHandle::InterAdImpressionEvent();
}

void AdsManager::InterAdClickEvent() { APIHandle::InterAdClickEvent(); }

void AdsManager::InterAdCloseEvent(KeyAds key) {
  TrackingManager::Instance()->CloseAdsEvent();
  UnmuteGame();
  // The next ad starts loading before the game is told, so the callback's own work does not delay
  // it.
  LoadInterstitial(key);
  Answer(mInterstitialAdCallback, true);
}

void AdsManager::InterAdLoadFailEvent(KeyAds key) {
  ReloadInterstitial(key);
  APIHandle::InterAdLoadFailEvent();
}

void AdsManager::InterAdShowFailEvent(KeyAds key) {
  TrackingManager::Instance()->CloseAdsEvent();
  UnmuteGame();
  Answer(mInterstitialAdCallback, false);
  ReloadInterstitial(key);
}

void AdsManager::ReloadInterstitial(KeyAds key) {
  BackOff(retryAttemptInter, Bind([this, key] { LoadInterstitial(key); }));
}

void AdsManager::RewardAdLoadedEvent() {
  retryAttemptReward = 0;
  APIHandle::RewardAdLoadedEvent();
}

void AdsManager::RewardAdImpressionEvent() {
  MuteGame();
  APIHandle::RewardAdImpressionEvent();
}

void AdsManager::RewardAdClickedEvent() { APIHandle::RewardAdClickedEvent(); }

void AdsManager::RewardAdRewardedEvent() {
  // CheckRewardAds reads this for its answer. Nothing in this class sets it back to false, so an
  // adapter has to do that before it shows another rewarded ad.
  mHaveRewarded = true;
  APIHandle::RewardAdRewardedEvent();
}

void AdsManager::RewardAdCloseEvent(KeyAds key) {
  UnmuteGame();
  StartRoutine(CheckRewardAds());
  LoadRewardAd(key);
  TrackingManager::Instance()->CloseAdsEvent();
}

Routine AdsManager::CheckRewardAds() {
  co_await RealSeconds(kLateRewardSeconds);
  // The flag is read after the wait, not at closing: a reward reported 0.3 seconds after the ad
  // closed still counts, while one after 0.8 seconds misses the answer.
  Answer(mRewardedAdCallback, mHaveRewarded);
}

void AdsManager::RewardAdLoadFailedEvent() { ReloadReward(); }

void AdsManager::RewardAdShowFailedEvent() {
  TrackingManager::Instance()->CloseAdsEvent();
  APIHandle::RewardAdShowFailedEvent();
  ReloadReward();
  UnmuteGame();
  // Answers at once, without the wait used on closing, since an ad that was not shown has no late
  // reward to wait for.
  Answer(mRewardedAdCallback, false);
}

void AdsManager::ReloadReward() {
  // The failure events for rewarded ads carry no key, so the retry loads with none.
  BackOff(retryAttemptReward, Bind([this] { LoadRewardAd(KeyAds::none); }));
}

}  // namespace ZazeVaze
