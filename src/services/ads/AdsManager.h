#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/AdRequest.h"
#include "services/ads/MediationType.h"

namespace ZazeVaze {

struct ZazeVazeSettings;

/// One ad network's adapter, on the facade's node. What is the same for every network is here: the interval between
/// interstitials, backfill, reloading, and what follows from each thing that a network reports.
class AdsManager : public Component {
 public:
  enum class LogType { Debug, Warning, Error };

  virtual ZazeVaze::MediationType MediationType() const = 0;
  virtual void Init() {}

  virtual void ShowAdsBanner(BannerPosition position, const AdRequest& request, bool normalBanner);
  virtual void HideAdsBanner() {}
  virtual void LoadBannerAd() {}
  virtual bool IsShowingBanner() const { return isShowingBanner; }
  /// The game has asked for a banner.
  bool CanShowBanner() const { return _canShowBanner; }
  void SetCanShowBanner(bool wanted) { _canShowBanner = wanted; }

  virtual void ShowMrec();
  virtual void HideMrec();
  virtual void LoadMrec();

  /// Every request is answered once; by a network without such ads, with false.
  virtual void ShowAdsReward(const AdRequest& request) { request.callback(false); }
  virtual bool IsRewardAdReady(AnalyticID::KeyAds /*key*/) { return false; }
  virtual void LoadRewardAd(AnalyticID::KeyAds /*key*/) {}
  virtual bool NeedReloadReward(AnalyticID::KeyAds /*key*/) const { return false; }

  virtual void ShowAdsInterstitial(const AdRequest& request) { request.callback(false); }
  virtual bool IsInterAdReady(AnalyticID::KeyAds /*key*/) { return false; }
  virtual void LoadInterstitial(AnalyticID::KeyAds /*key*/) {}
  virtual bool NeedReloadInter(AnalyticID::KeyAds /*key*/) const { return false; }

  /// Long enough has passed since any network's last interstitial. The first time it is asked, always true.
  virtual bool CanShowFull();
  void ResetTimeShowInterstitial();

  /// Walks the sources that follow this network's of that kind. True when one is ready, which with `call` shows its ad.
  bool CanCallFallback(AnalyticID::AdsType adsType, bool call, const AdRequest& request);
  bool CanCallFallback(AnalyticID::AdsType adsType, const AdRequest& request);
  bool CallFallback(AnalyticID::AdsType adsType, const AdRequest& request);
  /// False unless the facade's backfill test is on.
  bool TestBackfill(AnalyticID::AdsType adsType, AnalyticID::KeyAds key);

 protected:
  static const ZazeVaze::ZazeVazeSettings& ZazeVazeSettings();
  static void AdsLog(std::string_view text, LogType type = LogType::Debug);

  // What an adapter passes on from its network.

  void BannerAdLoadedEvent() { retryAttemptBanner = 0; }
  void BannerAdImpressionEvent() {}
  void BannerAdClickEvent() {}
  void BannerAdCloseEvent() { ReloadBanner(); }
  void BannerAdLoadFailEvent() { ReloadBanner(); }
  void BannerAdShowFailEvent() { ReloadBanner(); }

  virtual void MrecAdLoadedEvent();
  virtual void MrecAdClickEvent();
  virtual void MrecAdCloseEvent();
  virtual void MrecAdLoadFailEvent();
  virtual void MrecAdShowFailEvent();

  void InterAdLoadedEvent();
  void InterAdImpressionEvent();
  void InterAdClickEvent();
  void InterAdCloseEvent(AnalyticID::KeyAds key);
  void InterAdLoadFailEvent(AnalyticID::KeyAds key);
  void InterAdShowFailEvent(AnalyticID::KeyAds key);

  void RewardAdLoadedEvent();
  void RewardAdImpressionEvent();
  void RewardAdClickedEvent();
  void RewardAdRewardedEvent();
  void RewardAdCloseEvent(AnalyticID::KeyAds key);
  void RewardAdLoadFailedEvent();
  void RewardAdShowFailedEvent();

  // The last request of each kind. A callback is set only until it has had its answer.
  AdCallback mInterstitialAdCallback, mRewardedAdCallback;
  AnalyticID::LocationTracking mInterPlaceID{}, mRewardPlaceID{}, mBannerPlaceID{};
  EventParams interDictTracking, rewardDictTracking, bannerDictTracking;
  bool mHaveRewarded = false;
  BannerPosition mBannerPosition = BannerPosition::Bottom;
  bool isShowingBanner = false;
  bool bannerIsNormal = false;
  RoutineHandle _coroutineReloadMrec;
  /// For an adapter whose network cannot be asked. None in this game needs them.
  bool bannerLoaded = false, adsInitializationCompleted = false;

 private:
  RoutineHandle BackOff(int& attempts, Action reload);
  void ReloadBanner();
  void ReloadMrec();
  void ReloadInterstitial(AnalyticID::KeyAds key);
  void ReloadReward();
  Routine CheckRewardAds();

  int retryAttemptInter = 0, retryAttemptReward = 0, retryAttemptBanner = 0, retryAttemptMrec = 0;
  RoutineHandle _coroutineReloadBanner;
  bool _canShowBanner = false;
  bool startAds = false;
};

}  // namespace ZazeVaze
