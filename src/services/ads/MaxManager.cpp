/*
 * Connects the game's ad requests to the mediation SDK and turns the SDK's events back into hooks,
 * callbacks and revenue reports. Init starts the SDK, and OnSdkReady then registers listeners and
 * loads the formats whose unit ids are set. A full-screen request stores its placement, tracking
 * and start time, shows the ad and keeps its callback; the event methods read those fields later,
 * when the SDK reports. If no ad can be shown, TryBackfill offers the request to another source.
 * Interstitial, rewarded and app-open ads share one start time, so a value needed after a wait has
 * to be copied first.
 */
#include "services/ads/MaxManager.h"

#include <cmath>
#include <optional>

#include "engine/OutsideServices.h"
#include "engine/scene/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/routines/CoroutineUtils.h"
#include "platform/services/AppsFlyer.h"
#include "platform/services/FirebaseAnalytics.h"
#include "player/GameData.h"
#include "presentation/toast/ToastMgr.h"
#include "services/ads/API.h"
#include "services/ads/AppOpenManager.h"
#include "services/ads/ZazeVazeSettings.h"
#include "services/analytics/TrackingManager.h"
#include "services/app/CanvasDetechBanner.h"

namespace ZazeVaze {

using namespace ZazeVazeSample;
using AnalyticID::AdsType;
using AnalyticID::KeyAds;
using AnalyticID::LocationTracking;
using platform::AdEvent;
using platform::AdFormat;
using platform::AdInfo;
using platform::AdViewPosition;
using Kind = AdEvent::Kind;

namespace {

// Counted from the moment the SDK is ready, not from Init.
constexpr float kAppOpenWindowSeconds = 3;
// Both count from the moment a rewarded ad is hidden.
constexpr double kCloseSeconds = 0.5, kQuitReportSeconds = 1.5;

platform::AdMediation& Sdk() { return OutsideServices().ads; }

const ZazeVazeSettings& zazeVazeSettings() { return ZazeVazeSettings::Instance(); }
const std::string& applovinSDKKey() { return zazeVazeSettings().applovinSDKKey; }
const std::string& bannerID() { return zazeVazeSettings().applovinBannerID; }
const std::string& mrecID() { return zazeVazeSettings().applovinMrecID; }
const std::string& interstitialID() { return zazeVazeSettings().applovinInterstitialID; }
const std::string& rewardVideoID() { return zazeVazeSettings().applovinRewardVideoID; }
const std::string& appOpenID() { return zazeVazeSettings().applovinAppOpenID; }

// Bottom and Center have no case of their own, so both end up at the bottom centre.
AdViewPosition AdapterBannerPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top:
      return AdViewPosition::TopCenter;
    case BannerPosition::TopLeft:
      return AdViewPosition::TopLeft;
    case BannerPosition::TopRight:
      return AdViewPosition::TopRight;
    case BannerPosition::BottomLeft:
      return AdViewPosition::BottomLeft;
    case BannerPosition::BottomRight:
      return AdViewPosition::BottomRight;
    default:
      return AdViewPosition::BottomCenter;
  }
}

// One payment goes once to the attribution service and then, with identical parameters, to
// analytics under three event names, so adding those events together would count it three times.
// The location is sent only by callers that pass a placement: banners, interstitials and rewarded
// ads do, MRECs and app-open ads do not.
void ReportRevenue(const AdInfo& ad, std::optional<LocationTracking> placement = {}) {
  TrackingManager::Instance()->TrackAfRevenue("applovin", platform::MediationNetwork::ApplovinMax, ad.revenue,
                                              {{"ad_platform", "applovin"}, {"ad_unit", ad.adUnitId}});

  platform::Parameters parameters = {{"level", std::to_string(GameData::Instance()->CurrentLevel())},
                                     {"ad_platform", "AppLovin"},
                                     {"ad_source", ad.networkName},
                                     {"ad_unit_name", ad.adUnitId},
                                     {"ad_format", ad.format},
                                     {"value", ad.revenue},
                                     {"play_mode", "main"}};
  if (placement) parameters.push_back({"location", std::string(NameOf(*placement))});
  parameters.push_back({"currency", "USD"});
  for (const char* name : {"ad_impression_mediation", "ad_impression", "ad_revenue_sdk"}) {
    OutsideServices().analytics.LogEvent(name, parameters);
  }
}

// Used for both outcomes of a rewarded ad: the event name stays the same, and end_type tells
// "done" from "quit".
void ReportRewardedEnd(const AdInfo& ad, const char* endType, double startTime, LocationTracking placement) {
  // The end is rounded down to a whole second while the start keeps its fraction: a start at 10.8
  // and an end at 40.3 give 29200. An ad that ends within the second it started in gives a
  // negative difference, hence the absolute value.
  const auto milliseconds = static_cast<float>(std::abs(std::floor(Time::RealNow()) - startTime) * 1000);
  TrackingManager::Instance()->TrackFirebaseEvent("ad_rv_success", {{"ad_format", ad.format},
                                                                    {"ad_network", ad.networkName},
                                                                    {"end_type", endType},
                                                                    {"ad_duration", milliseconds},
                                                                    {"placement", placement}});
}

}  // namespace

// The name is used only in the message, so a caller can test an id and report its absence in one
// condition.
bool MaxManager::IsSet(const std::string& value, std::string_view name) {
  if (value.empty()) MaxLog(fmt::format("{0} is empty! Nedd to add your {0} ", name), MaxLogType::Error);
  return !value.empty();
}

// Nothing is loaded here, because loading waits for OnSdkReady. With an empty key the SDK is not
// started, though the listener is still added.
void MaxManager::Init() {
  if (IsSet(applovinSDKKey(), "ApplovingSDKKey")) {
    Sdk().SetSdkKey(applovinSDKKey());
    Sdk().Initialize();
  }
  Sdk().AddInitializedListener(Action(Bind(&MaxManager::OnSdkReady)));
  if (showMediationDebugger) Sdk().ShowMediationDebugger();
  MaxLog("MaxSdk Inited");
}

void MaxManager::OnSdkReady() {
  // Registered before LoadAds requests the first app-open ad, so that its Loaded event finds a
  // listener.
  Sdk().AddAdListener(AdFormat::AppOpen, AdListener(Bind(&MaxManager::OnAppOpenEvent)));
  // Closes the start window: an app-open ad that loads later than this is kept until the player
  // comes back to the game.
  TovixUlts::CoroutineUtils::DelayedCall(*this, kAppOpenWindowSeconds, Bind([this] { aoaOnStart = false; }));
  // Has to come before LoadAds, since LoadBannerAd creates the view at the position stored here.
  if (API::IsEditor()) SetBannerPosition(bannerPositionEditor);
  LoadAds();
}

void MaxManager::LoadAds() {
  // An empty app-open id is passed over silently, whereas the ids below log an error when they are
  // missing.
  if (!appOpenID().empty()) Sdk().Load(AdFormat::AppOpen, appOpenID());
  if (IsSet(bannerID(), "bannerID")) {
    Sdk().AddAdListener(AdFormat::Banner, AdListener(Bind(&MaxManager::OnBannerEvent)));
    LoadBannerAd();
  }
  if (IsSet(mrecID(), "mrecID")) {
    LoadMrec();
    Sdk().AddAdListener(AdFormat::Mrec, AdListener(Bind(&MaxManager::OnMrecEvent)));
  }
  if (IsSet(interstitialID(), "interstitialID")) {
    Sdk().AddAdListener(AdFormat::Interstitial, AdListener(Bind(&MaxManager::OnInterstitialEvent)));
    LoadInterstitial(KeyAds::none);
  }
  if (IsSet(rewardVideoID(), "rewardVideoID")) {
    Sdk().AddAdListener(AdFormat::Rewarded, AdListener(Bind(&MaxManager::OnRewardedEvent)));
    LoadRewardAd(KeyAds::none);
  }
}

// False means that nobody has taken the request, so the caller still has to answer its callback.
bool MaxManager::TryBackfill(AdsType adsType, const AdRequest& request) {
  // The second walk can still fail: a source's first interval test always passes.
  return CanCallFallback(adsType, request) && CallFallback(adsType, request);
}

// Banners.

void MaxManager::LoadBannerAd() {
  Sdk().SetViewParameter(bannerID(), "adaptive_banner", "true");
  // The stored position matters only at creation; an existing view is moved through
  // SetBannerPosition.
  Sdk().CreateView(AdFormat::Banner, bannerID(), AdapterBannerPosition(mBannerPosition));
  Sdk().SetViewBackground(bannerID(), {0, 0, 0, 1});
}

// Keeps the position as well as moving the view, so that a banner created later starts in the same
// place.
void MaxManager::SetBannerPosition(BannerPosition position) {
  mBannerPosition = position;
  Sdk().MoveView(bannerID(), AdapterBannerPosition(position));
}

void MaxManager::ShowAdsBanner(BannerPosition position, const AdRequest& request, bool normalBanner) {
  // Stored before the view becomes visible, because OnBannerEvent reports revenue under the
  // placement held here, whichever request the impression came from.
  bannerDictTracking = request.tracking;
  mBannerPlaceID = request.placement;
  bannerIsNormal = normalBanner;
  isShowingBanner = true;
  SetBannerPosition(position);
  Sdk().SetViewVisible(bannerID(), true);
  MaxLog("ShowAdsBanner" + bannerID());
}

// The view is only hidden, not destroyed, so ShowAdsBanner can bring it back without creating it
// again. Listeners of BannerShowing are told before the view and the flags change.
void MaxManager::HideAdsBanner() {
  PostEvent(*this, EventID::BannerShowing, {false});
  Sdk().SetViewVisible(bannerID(), false);
  isShowingBanner = false;
  *CanvasDetechBanner::isShowBanner = false;
  MaxLog("HideAdsBanner" + bannerID());
}

void MaxManager::OnBannerEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      isShowingBanner = true;
      return BannerAdLoadedEvent();
    case Kind::LoadFailed:
      return BannerAdShowFailEvent();
    case Kind::Clicked:
      return BannerAdClickEvent();
    case Kind::Collapsed:
      // The hook runs while isShowingBanner still holds its old value; the flag is cleared
      // afterwards.
      BannerAdCloseEvent();
      isShowingBanner = false;
      return;
    case Kind::RevenuePaid:
      return ReportRevenue(event.info, mBannerPlaceID);
    default:
      return;
  }
}

// MRECs.

void MaxManager::LoadMrec() {
  _coroutineReloadMrec = {};
  Sdk().CreateView(AdFormat::Mrec, mrecID(), AdViewPosition::BottomCenter);
}

void MaxManager::ShowMrec() { Sdk().SetViewVisible(mrecID(), true); }

void MaxManager::HideMrec() { Sdk().SetViewVisible(mrecID(), false); }

void MaxManager::OnMrecEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      return MrecAdLoadedEvent();
    case Kind::LoadFailed:
      return MrecAdLoadFailEvent();
    case Kind::Clicked:
      return MrecAdClickEvent();
    case Kind::Collapsed:
      return MrecAdCloseEvent();
    case Kind::RevenuePaid:
      return ReportRevenue(event.info);
    default:
      return;
  }
}

// Interstitials.

void MaxManager::LoadInterstitial(KeyAds /*key*/) {
  // Does nothing while an ad is already waiting, which lets ShowAdsInterstitial call this after
  // every attempt that gets past its first check.
  if (interstitialID().empty() || Sdk().IsReady(AdFormat::Interstitial, interstitialID())) return;
  MaxLog("LoadInter");
  Sdk().Load(AdFormat::Interstitial, interstitialID());
}

// Two separate conditions: CanShowFull has to allow a full-screen ad now, and the SDK must hold a
// loaded one. False therefore does not imply that a load is needed.
bool MaxManager::IsInterAdReady(KeyAds /*key*/) {
  return CanShowFull() && Sdk().IsReady(AdFormat::Interstitial, interstitialID());
}

void MaxManager::ShowAdsInterstitial(const AdRequest& request) {
  // Taking the place of a request that still waits would leave that one without its answer.
  if (mInterstitialAdCallback) return request.callback(false);

  if (IsInterAdReady(KeyAds::none)) {
    // The placement and start time are stored before Show, since the events of this ad, such as
    // RevenuePaid, read them.
    interDictTracking = request.tracking;
    mInterPlaceID = request.placement;
    _startTimeShowAd = Time::RealNow();
    TrackingManager::Instance()->ShowAdsEvent(AdsType::interstitial);
    Sdk().Show(AdFormat::Interstitial, interstitialID());
    mInterstitialAdCallback = request.callback;
  } else if (!TryBackfill(AdsType::interstitial, request)) {
    // Reached only if neither this network nor a backfill took the request, so the callback is not
    // answered twice.
    request.callback(false);
  }
  // Also runs when the request was refused, so that a later one may find an ad ready.
  LoadInterstitial(KeyAds::none);
}

void MaxManager::OnInterstitialEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      return InterAdLoadedEvent();
    case Kind::LoadFailed:
      return InterAdLoadFailEvent(KeyAds::none);
    case Kind::Displayed:
      return InterAdImpressionEvent();
    case Kind::DisplayFailed:
      return InterAdShowFailEvent(KeyAds::none);
    case Kind::Clicked:
      return InterAdClickEvent();
    case Kind::Hidden:
      return InterAdCloseEvent(KeyAds::none);
    case Kind::RevenuePaid:
      MaxLog("HandleOnInterstitialOnAdRevenuePaidEvent: " + event.info.adUnitId);
      // The placement is that of the latest interstitial shown, as the event itself carries none.
      return ReportRevenue(event.info, mInterPlaceID);
    default:
      return;
  }
}

// Rewarded ads.

void MaxManager::LoadRewardAd(KeyAds /*key*/) { Sdk().Load(AdFormat::Rewarded, rewardVideoID()); }

// Unlike IsInterAdReady this does not consult CanShowFull: a loaded rewarded ad is enough.
bool MaxManager::IsRewardAdReady(KeyAds /*key*/) {
  return !rewardVideoID().empty() && Sdk().IsReady(AdFormat::Rewarded, rewardVideoID());
}

void MaxManager::ShowAdsReward(const AdRequest& request) {
  // Only one rewarded request can wait at a time. A second one is refused at once, and the first
  // keeps its callback.
  if (mRewardedAdCallback) return request.callback(false);

  if (IsRewardAdReady(KeyAds::none)) {
    // Cleared for each new ad, since FinishRewarded takes a set flag to mean that the reward was
    // earned.
    mHaveRewarded = false;
    rewardDictTracking = request.tracking;
    mRewardPlaceID = request.placement;
    _startTimeShowAd = Time::RealNow();
    TrackingManager::Instance()->ShowAdsEvent(AdsType::rewarded);
    Sdk().Show(AdFormat::Rewarded, rewardVideoID());
    mRewardedAdCallback = request.callback;
  } else if (!TryBackfill(AdsType::rewarded, request)) {
    // The toast depends on a setting, but the caller is told of the failure either way.
    if (API::Instance()->ShowToast()) ToastMgr::Instance()->Show({"Video Ads is unavailable at the moment"});
    request.callback(false);
  }
}

void MaxManager::OnRewardedEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      return RewardAdLoadedEvent();
    case Kind::LoadFailed:
      return RewardAdLoadFailedEvent();
    case Kind::Displayed:
      return RewardAdImpressionEvent();
    case Kind::DisplayFailed:
      return RewardAdShowFailedEvent();
    case Kind::Clicked:
      return RewardAdClickedEvent();
    case Kind::Rewarded:
      RewardAdRewardedEvent();
      // Reported when the reward is granted, not when the ad closes, so the duration excludes any
      // time the player stays on the ad afterwards.
      return ReportRewardedEnd(event.info, "done", _startTimeShowAd, mRewardPlaceID);
    case Kind::Hidden:
      // Closing takes a routine because the reward may be reported after the ad is hidden.
      StartRoutine(FinishRewarded(event.info));
      return;
    case Kind::RevenuePaid:
      MaxLog("HandleOnRewardedAdRevenuePaidEvent: " + event.info.adUnitId);
      return ReportRevenue(event.info, mRewardPlaceID);
    default:
      return;
  }
}

// The info is taken by value because the routine resumes after the event that carried it is gone.
// The fields it needs are copied before the first wait for a similar reason: ShowAdsReward
// overwrites them.
Routine MaxManager::FinishRewarded(AdInfo info) {
  // The next ad may have begun by the time this one is reported.
  const bool earned = mHaveRewarded;
  const double startTime = _startTimeShowAd;
  const LocationTracking placement = mRewardPlaceID;

  // Adds whole seconds, dropping the fraction: an ad of 12.9 seconds adds 12.
  API::Instance()->AdDuration += static_cast<std::int64_t>(Time::RealNow() - startTime);
  co_await RealSeconds(kCloseSeconds);
  RewardAdCloseEvent(KeyAds::none);
  // Waits only for the remainder, 1.5 - 0.5 = 1 second, as both delays count from the hiding of
  // the ad.
  co_await RealSeconds(kQuitReportSeconds - kCloseSeconds);
  // Both values are needed. The field catches a reward that arrived during the waits, while the
  // copy keeps one that was earned earlier even if the next ad has since cleared the field.
  if (!earned && !mHaveRewarded) ReportRewardedEnd(info, "quit", startTime, placement);
}

// App-open ads.

void MaxManager::OnPauseChanged(bool paused) {
  // Acts on the return to the game only; going to the background does nothing.
  if (!paused) AppOpenManager::Instance().ShowAdIfReady();
}

void MaxManager::OnAppOpenEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      return OnAoaAdLoadedEvent();
    case Kind::LoadFailed:
      return OnAoaAdLoadFailedEvent();
    case Kind::Displayed:
      return OnAdDisplayedEvent();
    case Kind::Clicked:
      return OnAoaAdClickedEvent();
    case Kind::Hidden:
      return OnAppOpenDismissedEvent();
    case Kind::RevenuePaid:
      return OnAoaAdRevenuePaidEvent(event.info);
    default:
      return;
  }
}

void MaxManager::OnAoaAdLoadedEvent() {
  MaxLog("MAX: OnAoaAdLoadedEvent");
  // The flag is used up by the first load, so later loads do not show an ad by themselves. They
  // wait for OnPauseChanged.
  if (std::exchange(aoaOnStart, false)) AppOpenManager::Instance().ShowAdIfReady();
}

// Fetches the next ad as soon as one is dismissed, so that the next return to the game can find it
// ready.
void MaxManager::OnAppOpenDismissedEvent() { Sdk().Load(AdFormat::AppOpen, appOpenID()); }

void MaxManager::OnAoaAdRevenuePaidEvent(const AdInfo& info) { ReportRevenue(info); }

void MaxManager::OnAdDisplayedEvent() {
  MaxLog("MAX: OnAdDisplayedEvent");
  // Overwrites the start time that the other full-screen formats use too.
  _startTimeShowAd = Time::RealNow();
}

}  // namespace ZazeVaze
