#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Signal.h"
#include "foundation/patterns/SceneSingleton.h"
#include "services/ads/AdRequest.h"
#include "services/ads/MediationType.h"
#include "services/remote/RemoteRecords.h"

class Label;

namespace platform {
struct PushMessage;
struct PushToken;
}  // namespace platform

namespace ZazeVaze {

class AdsFake;
class AdsManager;
class APIPlayerSetting;
struct ZazeVazeSettings;

/// The one door to advertising, the loading overlay and a few app services. It lives for the whole run.
class API : public SceneSingleton<API> {
 public:
  // Set by the scene, which also makes the node's first child the canvas for placeholders.
  Ref<Node> loadingObj;
  Ref<Label> loadingInfoText;
  /// Switched on from a rewarded request until its answer, so that the player cannot leave a reward behind.
  Ref<Node> rewardShield;
  int fakeAppOpenWaitingTime = 1, fakeInterWaitingTime = 1, fakeRewardWaitingTime = 1;

  /// Whole seconds of rewarded ads since the level began.
  std::int64_t AdDuration = 0;
  Signal<const platform::PushToken&> EventOnTokenReceived;
  Signal<const platform::PushMessage&> EventOnMessageReceived;

  // Requests.

  /// An interstitial. The answer comes once: at once, with false, when none may be shown.
  void ShowFull(AdCallback onClosed, AnalyticID::LocationTracking location = AnalyticID::LocationTracking::none,
                AnalyticID::KeyAds key = AnalyticID::KeyAds::none, EventParams tracking = {},
                MediationType mediation = MediationType::None);
  /// A rewarded ad. The answer comes once, and is true only when the reward was earned.
  void ShowReward(AdCallback onClosed, AnalyticID::LocationTracking location = AnalyticID::LocationTracking::none,
                  AnalyticID::KeyAds key = AnalyticID::KeyAds::none, EventParams tracking = {});
  /// Dropped, and not remembered, while no banner may be shown.
  void ShowBanner(AnalyticID::KeyAds key = AnalyticID::KeyAds::none, BannerPosition position = BannerPosition::Bottom,
                  AnalyticID::LocationTracking location = AnalyticID::LocationTracking::none, EventParams tracking = {},
                  bool normalBanner = true, MediationType mediation = MediationType::None);
  void HideBanner(MediationType mediation = MediationType::None);
  void ShowMrec();
  void HideMrec();
  /// A placeholder where a network's ad would be.
  void ShowAdsFake(AnalyticID::AdsType adsType, AdCallback onClosed);
  bool IsRewardLoaded(AnalyticID::KeyAds key = AnalyticID::KeyAds::none, MediationType mediation = MediationType::None);
  bool IsBannerShowing() const;

  // Rules.

  virtual bool IsRemoveAds() const;
  /// Saves the flag.
  virtual void SetIsRemoveAds(bool removed);
  virtual bool CanShowInter() const;
  virtual bool CanShowBanner() const;
  virtual bool CanShowNative() const;
  virtual bool CanShowMrec() const;

  // Start-up.

  virtual void InitSettings();
  /// Starts every ad manager, the first time only.
  void InitAds();
  virtual ZazeVaze::APIPlayerSetting& APIPlayerSetting();
  virtual const ZazeVazeSettings& ZazeVazeSetting();
  /// The saved flag: a launch has been recorded.
  virtual bool FirstOpen() const;
  virtual void SetFirstOpen(bool recorded);
  /// True for the whole of the first launch.
  bool IsFirstOpenTime() const { return _isFirstOpenTime; }
  /// The player's data has been loaded.
  virtual bool APIStarted() const { return _apiStarted; }
  /// The managers, the player's data and the remote configuration are all there.
  bool AdsConfigLoaded() const { return _adsConfigLoaded; }
  /// The remote ads record, as it was at that moment.
  const ApiInfor& APIInfo() const { return apiInfo; }
  const std::vector<Ref<AdsManager>>& ListAdsManager() const { return _listAdsManager; }
  void SetListAdsManager(std::vector<Ref<AdsManager>> managers) { _listAdsManager = std::move(managers); }
  const std::string& FirebaseMessagingToken() const { return _firebaseMessagingToken; }

  // Switches.

  /// Forced here, or asked for by the remote configuration.
  bool IsDebug() const;
  void SetIsDebug(bool forced) { _isForceDebug = forced; }
  /// For testing: no interstitials or banners, and a placeholder for each rewarded ad.
  bool IsRemoveAdsFull() const { return _isRemoveAdsFull; }
  void SetIsRemoveAdsFull(bool on) { _isRemoveAdsFull = on; }
  bool IsTestBackfill() const { return _isTestBackfill; }
  void SetIsTestBackfill(bool on) { _isTestBackfill = on; }
  bool IsNotNetwork() const { return _isNotNetwork; }
  void SetIsNotNetwork(bool on) { _isNotNetwork = on; }
  /// Whether a rewarded request that finds no ad says so.
  bool ShowToast() const { return _showToast; }
  void SetShowToast(bool on) { _showToast = on; }
  /// The consent step is over.
  bool IsDoneUmp() const { return _isDoneUmp; }
  void SetIsDoneUmp(bool done) { _isDoneUmp = done; }

  // The loading overlay.

  void ActiveLoading(bool active, std::string_view info = "LOADING...");
  void SetLoadingInfoText(std::string_view info);
  /// Hides it after that much game time, in place of any earlier such request.
  void DisableLoadingWithTime(float time);
  /// There is nothing to wait for: calls back at once.
  void ShowLoading(const Action& onClosed) { onClosed(); }

  // App services.

  bool HasTurnOffInternet() const;
  static std::string StoreLinkGame();
  /// The remote configuration lists the current versions, and this is not one of them.
  static bool NewVersionAvailable();
  virtual bool IsCanShowRate() const;
  /// The slot of the store's own review prompt, which this game does not use.
  void RequestReview();
  bool CanShowGDPR() const;
  bool IsAppInstalled(const std::string& bundleID) const;
  static bool IsEditor();
  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine CheckAdsInit();
  Routine WaitDataStart();
  Routine WaitForFirebaseGotData();
  Routine WaitDisableLoading(float time);
  void InitFirebaseConfig();
  void OnTokenReceived(const platform::PushToken& args);
  void OnMessageReceived(const platform::PushMessage& args);

  Ref<AdsManager> FullManager(AnalyticID::AdsType adsType, MediationType mediation = MediationType::None);
  Ref<AdsManager> BannerManager(MediationType mediation);
  Ref<AdsManager> MrecManager();
  AdCallback ThenHideOverlay(AdCallback onClosed);
  void ServeReward(const AdRequest& request);
  void CallbackRewardVideo(bool success);
  void ShowFullScreenFake(std::string_view title, AdCallback onClosed, int waitingTime);
  AdsFake& OpenPlaceholder(Ref<Node>& instance, const std::string& path);

  bool _isFirstOpenTime = false;
  bool _apiStarted = false;
  bool _adsConfigLoaded = false;
  bool _showToast = false;
  bool _isRemoveAdsFull = false;
  bool _isNotNetwork = false;
  bool _isTestBackfill = false;
  bool _isForceDebug = true;
  bool _isDoneUmp = false;
  bool _finishSetData = false;
  ZazeVaze::APIPlayerSetting* _apiPlayerSetting = nullptr;
  Ref<Node> fullScreenAdsFake, bannerAdsFake;
  std::optional<AdCallback> _onRewardSuccess;  // Set for as long as a rewarded request runs.
  std::vector<Ref<AdsManager>> _listAdsManager;
  ApiInfor apiInfo;
  RoutineHandle _delayedHide;
  std::string _firebaseMessagingToken;
};

}  // namespace ZazeVaze
