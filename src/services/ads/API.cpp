/*
 * Runs the app's start-up and serves the loading overlay, push messages and small store and device
 * queries. OnFirstFrame starts a consent wait and three routines that meet through flags:
 * _isDoneUmp lets the ad managers start, _apiStarted tells that the player's data is there, and
 * _adsConfigLoaded comes last, once the remote data has arrived too. Push listeners and the
 * logging switch wait for the remote data alone.
 */
#include "services/ads/API.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/OutsideServices.h"
#include "engine/ui/Label.h"
#include "foundation/routines/CoroutineUtils.h"
#include "platform/Screen.h"
#include "platform/System.h"
#include "platform/services/AppsFlyer.h"
#include "platform/services/CloudMessaging.h"
#include "player/GameData.h"
#include "services/ads/APIHandle.h"
#include "services/ads/APIPlayerSetting.h"
#include "services/ads/AdsManager.h"
#include "services/app/InternetChecker.h"
#include "services/remote/FirebaseRemote.h"

namespace ZazeVaze {

using namespace ZazeVazeSample;

namespace {

constexpr int kFrameRate = 60;
constexpr float kConsentSeconds = 2;

}  // namespace

void API::OnCreate() {
  SceneSingleton::OnCreate();
  InitSettings();
}

void API::InitSettings() { _apiPlayerSetting = &ZazeVaze::APIPlayerSetting::Instance(); }

// Fetches the settings itself if asked before OnCreate. The class needs its namespace here,
// because the method of the same name hides it.
ZazeVaze::APIPlayerSetting& API::APIPlayerSetting() {
  if (!_apiPlayerSetting) _apiPlayerSetting = &ZazeVaze::APIPlayerSetting::Instance();
  return *_apiPlayerSetting;
}

const ZazeVazeSettings& API::ZazeVazeSetting() { return APIPlayerSetting().ZazeVazeSetting(); }

void API::OnFirstFrame() {
  Engine::Host().screen.SetTargetFrameRate(kFrameRate);
  ActiveLoading(false);
  // No consent form is shown; this wait holds its place.
  TovixUlts::CoroutineUtils::DelayedCall(*this, kConsentSeconds, Bind([this] { _isDoneUmp = true; }));
  StartRoutine(CheckAdsInit());
  StartRoutine(WaitDataStart());
  StartRoutine(WaitForFirebaseGotData());
}

Routine API::CheckAdsInit() {
  co_await Until([this] { return _isDoneUmp; });
  // The managers start on consent alone, perhaps before the player's data or the remote
  // configuration is there.
  InitAds();
  co_await Until([this] { return _apiStarted && FirebaseRemote::IsFirebaseGetDataCompleted(); });
  apiInfo = FirebaseRemote::Instance()->GetApiInfor();
  // Set after the copy, so that whoever sees it finds apiInfo filled.
  _adsConfigLoaded = true;
}

void API::InitAds() {
  if (_finishSetData) return;
  for (const Ref<AdsManager>& manager : _listAdsManager) manager->Init();
  APIHandle::InitAdsDone();
  _finishSetData = true;
}

Routine API::WaitDataStart() {
  co_await Until(GameData::AllDataLoaded);
  // On the first launch the saved flag is false, so it is set and _isFirstOpenTime becomes true;
  // later launches find it true. This is settled before _apiStarted releases those who wait.
  if (!FirstOpen()) {
    SetFirstOpen(true);
    _isFirstOpenTime = true;
  }
  _apiStarted = true;
}

bool API::FirstOpen() const { return GameData::Instance()->FirstOpen(); }

void API::SetFirstOpen(bool recorded) { GameData::Instance()->SetFirstOpen(recorded); }

Routine API::WaitForFirebaseGotData() {
  co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
  InitFirebaseConfig();
}

void API::InitFirebaseConfig() {
  platform::CloudMessaging& messaging = OutsideServices().messaging;
  messaging.AddTokenListener(Callback<const platform::PushToken&>(Bind(&API::OnTokenReceived)));
  messaging.AddMessageListener(Callback<const platform::PushMessage&>(Bind(&API::OnMessageReceived)));
  // IsDebug reads the remote record unless debugging is forced, so this waits until the data has
  // come.
  Log::SetEnabled(IsDebug());
}

void API::OnTokenReceived(const platform::PushToken& args) {
  OutsideServices().appsFlyer.SetUninstallToken(args.token);
  // Stored before the signal, so that listeners can already read it from FirebaseMessagingToken.
  _firebaseMessagingToken = args.token;
  EventOnTokenReceived.Emit(args);
}

void API::OnMessageReceived(const platform::PushMessage& args) { EventOnMessageReceived.Emit(args); }

bool API::IsDebug() const { return _isForceDebug || FirebaseRemote::Instance()->GetApiInfor().IsEnableDebug; }

void API::ActiveLoading(bool active, std::string_view info) {
  loadingObj->SetActive(active);
  // The text is replaced even when hiding, by "LOADING..." if none is given.
  SetLoadingInfoText(info);
}

void API::SetLoadingInfoText(std::string_view info) { loadingInfoText->SetText(info); }

void API::DisableLoadingWithTime(float time) {
  // Without this an earlier request would still fire: 5 seconds asked for at 0 and 10 at 2 hide
  // the overlay at 12, not at 5.
  _delayedHide.Stop();
  _delayedHide = StartRoutine(WaitDisableLoading(time));
}

Routine API::WaitDisableLoading(float time) {
  co_await Seconds(time);
  loadingObj->SetActive(false);
}

bool API::HasTurnOffInternet() const { return InternetChecker::SHasTurnOffInternet(); }

std::string API::StoreLinkGame() { return FirebaseRemote::Instance()->GetStoreConfig().GooglePlayLinkGame; }

// Compares whole texts: with "1.2" and "1.3" listed, "1.1" gives true and "1.3" false. An empty
// list gives false, so a configuration without versions announces nothing.
bool API::NewVersionAvailable() {
  const std::vector<std::string>& current = FirebaseRemote::Instance()->GetStoreConfig().ListVersion;
  return !current.empty() && std::ranges::find(current, Engine::Host().system.Info().appVersion) == current.end();
}

bool API::IsCanShowRate() const { return !GameData::Instance()->Rated(); }

void API::RequestReview() { IsCanShowRate(); }

bool API::CanShowGDPR() const { return FirebaseRemote::Instance()->GetApiInfor().UseGDPR; }

bool API::IsAppInstalled(const std::string& bundleID) const {
  platform::System& system = Engine::Host().system;
  if (system.Info().family != platform::Family::Android) return false;

  Log::Info(" ********LaunchOtherApp " + bundleID);
  bool installed = false;
  try {
    installed = system.IsAppInstalled(bundleID);
  } catch (const std::exception& error) {
    // A query that throws counts as not installed.
    Log::Info("exception{}", error.what());
  }
  Log::Info((installed ? "**** exist " : "********* null ") + bundleID);
  return installed;
}

bool API::IsEditor() { return Engine::Host().system.Info().authoringEditor; }

}  // namespace ZazeVaze
