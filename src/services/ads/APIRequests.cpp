// The half of the facade that decides whether an ad may be shown, and sees each request through to its answer.

#include <algorithm>

#include "engine/scene/Resources.h"
#include "foundation/events/EventDispatcher.h"
#include "player/GameData.h"
#include "services/ads/API.h"
#include "services/ads/APIHandle.h"
#include "services/ads/AdsFake.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ZazeVazeSettings.h"

namespace ZazeVaze {

using namespace ZazeVazeSample;
using AnalyticID::AdsType;
using AnalyticID::KeyAds;
using AnalyticID::LocationTracking;

bool API::IsRemoveAds() const {
  return GameData::Instance()->RemoveAds() || _isRemoveAdsFull || APIHandle::IsRemoveAds();
}

// Writes only the saved flag. Passing false does not bring ads back while _isRemoveAdsFull or the
// game's own policy still removes them.
void API::SetIsRemoveAds(bool removed) { GameData::Instance()->SetRemoveAds(removed); }

// Like the three checks below, this is false until the ads configuration has loaded. The game's
// own rule comes last, so the level from the remote configuration is not read before then.
bool API::CanShowInter() const { return _adsConfigLoaded && !IsRemoveAds() && APIHandle::CanShowInter(); }

bool API::CanShowBanner() const { return _adsConfigLoaded && !IsRemoveAds() && APIHandle::CanShowBanner; }

bool API::CanShowNative() const { return _adsConfigLoaded && !IsRemoveAds() && APIHandle::CanShowNative(); }

bool API::CanShowMrec() const { return _adsConfigLoaded && !IsRemoveAds() && APIHandle::CanShowMrec(); }

// None leaves the choice to the settings, by kind of ad; any other value names the network
// outright. The result can be null, so callers test it.
Ref<AdsManager> API::FullManager(AdsType adsType, MediationType mediation) {
  const ZazeVazeSettings& settings = ZazeVazeSetting();
  return mediation == MediationType::None ? settings.GetAdsFullManager(adsType)
                                          : settings.GetManagerByMediation(mediation);
}

Ref<AdsManager> API::BannerManager(MediationType mediation) {
  const ZazeVazeSettings& settings = ZazeVazeSetting();
  return settings.GetManagerByMediation(mediation == MediationType::None ? settings.bannerMediation : mediation);
}

Ref<AdsManager> API::MrecManager() { return ZazeVazeSetting().GetManagerByMediation(ZazeVazeSetting().mrecMediation); }

// Runs the caller's callback first and lowers the loading overlay after it. The guard keeps a
// failing callback from leaving the overlay up.
AdCallback API::ThenHideOverlay(AdCallback onClosed) {
  return Bind([this, onClosed = std::move(onClosed)](bool success) {
    Guard([&] { onClosed(success); });
    ActiveLoading(false);
  });
}

void API::ShowFull(AdCallback onClosed, LocationTracking location, KeyAds key, EventParams tracking,
                   MediationType mediation) {
  // Wrapped before the first check, so that a refusal lowers the overlay as well.
  const AdCallback answer = ThenHideOverlay(std::move(onClosed));
  if (!CanShowInter()) return answer(false);

  APIHandle::ShowFull();
  const Ref<AdsManager> manager = FullManager(AdsType::interstitial, mediation);
  // Asked once and kept, because asking has an effect: a manager's first CanShowFull is true
  // whatever the interval, and uses up that exemption.
  const bool due = manager && manager->CanShowFull();
  // The editor shows the placeholder when an ad is due or when no manager exists. With a manager
  // whose interval has not passed, it answers false as a device would.
  if (IsEditor() && (due || !manager)) {
    ShowAdsFake(AdsType::interstitial, answer);
  } else if (due) {
    manager->ShowAdsInterstitial({answer, location, key, std::move(tracking)});
  } else {
    answer(false);
  }
}

// Serves one rewarded request at a time. A second one is refused at once and leaves the first
// one's callback in place.
void API::ShowReward(AdCallback onClosed, LocationTracking location, KeyAds key, EventParams tracking) {
  if (_onRewardSuccess) return onClosed(false);

  // The optional itself marks a request as pending, so even an empty callback counts. It has to be
  // set before ServeReward, which may answer before it returns.
  _onRewardSuccess = std::move(onClosed);
  rewardShield->SetActive(true);
  const AdRequest request{Bind(&API::CallbackRewardVideo), location, key, std::move(tracking)};
  // Without an answer the shield would stay up for good.
  if (!Guard([&] { ServeReward(request); })) request.callback(false);
}

// Saved ad removal does not stop a rewarded ad, since the player asks for it. Only
// _isRemoveAdsFull replaces it with the placeholder, outside the editor too.
void API::ServeReward(const AdRequest& request) {
  if (IsEditor() || _isRemoveAdsFull) return ShowAdsFake(AdsType::rewarded, request.callback);

  APIHandle::ShowReward();
  if (const Ref<AdsManager> manager = FullManager(AdsType::rewarded)) {
    manager->ShowAdsReward(request);
  } else {
    request.callback(false);
  }
}

void API::CallbackRewardVideo(bool success) {
  // Drops a second answer to the same request. If ServeReward answers and then fails, for example,
  // the false that ShowReward sends after it ends here.
  if (!_onRewardSuccess) return;
  // Emptied before the callback runs, so that the callback can start another rewarded ad without
  // being refused.
  const AdCallback onClosed = *std::exchange(_onRewardSuccess, std::nullopt);

  // Also lowered before the callback: a new request made in there raises the shield again, and it
  // must stay up for that one.
  rewardShield->SetActive(false);
  ActiveLoading(false);
  // It is the caller that grants the reward, so with the caller gone there is none to announce.
  const bool granted = success && onClosed;
  ThenHideOverlay(onClosed)(success);
  if (!granted) return;
  PostEvent(*this, EventID::UpdateData);
  PostEvent(*this, EventID::ShowToast, {"Success Reward"});
}

bool API::IsRewardLoaded(KeyAds key, MediationType mediation) {
  // Comes before the editor's shortcut, so a lost connection reports no reward there as well.
  if (HasTurnOffInternet()) return false;
  if (IsEditor()) return true;
  const Ref<AdsManager> manager = FullManager(AdsType::rewarded, mediation);
  return manager && manager->IsRewardAdReady(key);
}

void API::ShowBanner(KeyAds key, BannerPosition position, LocationTracking location, EventParams tracking,
                     bool normalBanner, MediationType mediation) {
  if (IsEditor() && CanShowBanner()) {
    Log::Info("{}{}", normalBanner ? "Show Banner: " : "Show Collapsible Banner: ", NameOf(position));
    ShowAdsFake(AdsType::banner, nullptr);
    PostEvent(*this, EventID::BannerShowing, {true});
  } else if (const Ref<AdsManager> manager = BannerManager(mediation)) {
    // The wish is recorded even when the check below fails, so the adapter can still see that the
    // game wants a banner. That check is the facade's own CanShowBanner, not the manager's flag of
    // the same name.
    manager->SetCanShowBanner(true);
    if (CanShowBanner()) manager->ShowAdsBanner(position, {nullptr, location, key, std::move(tracking)}, normalBanner);
  }
}

void API::HideBanner(MediationType mediation) {
  if (IsEditor()) {
    Log::Info("Hide Banner");
    if (!bannerAdsFake) return;
    PostEvent(*this, EventID::BannerShowing, {false});
    bannerAdsFake->SetActive(false);
  } else if (const Ref<AdsManager> manager = BannerManager(mediation)) {
    manager->HideAdsBanner();
  }
}

// Asks the network managers only. The editor's placeholder is not one of them and does not count
// here.
bool API::IsBannerShowing() const {
  return std::ranges::any_of(_listAdsManager,
                             [](const Ref<AdsManager>& manager) { return manager->IsShowingBanner(); });
}

void API::ShowMrec() {
  if (const Ref<AdsManager> manager = MrecManager(); manager && CanShowMrec()) manager->ShowMrec();
}

// Unlike showing, hiding does not ask CanShowMrec, so an ad that is already up can be taken down
// after ads have been removed.
void API::HideMrec() {
  if (const Ref<AdsManager> manager = MrecManager()) manager->HideMrec();
}

void API::ShowAdsFake(AdsType adsType, AdCallback onClosed) {
  switch (adsType) {
    case AdsType::banner:
      return OpenPlaceholder(bannerAdsFake, "BannerAdsFake").Init("Banner Ads", std::move(onClosed), 0);
    case AdsType::interstitial:
      // The managers share one time, so after a placeholder the interval holds for whichever of
      // them is asked next.
      for (const Ref<AdsManager>& manager : _listAdsManager) manager->ResetTimeShowInterstitial();
      return ShowFullScreenFake("Interstitial Ads", std::move(onClosed), fakeInterWaitingTime);
    case AdsType::rewarded:
      return ShowFullScreenFake("Reward Ads", std::move(onClosed), fakeRewardWaitingTime);
    case AdsType::app_open:
      return ShowFullScreenFake("App Open Ads", std::move(onClosed), fakeAppOpenWaitingTime);
    default:
      return ShowFullScreenFake("banner", std::move(onClosed), 0);
  }
}

void API::ShowFullScreenFake(std::string_view title, AdCallback onClosed, int waitingTime) {
  // The placeholder node is reused, and Init would overwrite the callback of the one still open,
  // whose request would then get no answer. The newcomer is answered false instead.
  if (fullScreenAdsFake && fullScreenAdsFake->IsActive()) return onClosed(false);
  OpenPlaceholder(fullScreenAdsFake, "FullScreenAdsFake").Init(title, std::move(onClosed), waitingTime);
}

// Builds the placeholder on first use, under the first child of the facade's node, and keeps it in
// `instance` for later calls. That child must exist.
AdsFake& API::OpenPlaceholder(Ref<Node>& instance, const std::string& path) {
  if (!instance) instance = GetNode().Child(0).Instantiate(Resources::LoadTemplate(path), path);
  instance->SetActive(true);
  return *instance->Get<AdsFake>();
}

}  // namespace ZazeVaze
