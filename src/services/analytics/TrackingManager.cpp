/*
 * Routes the game's reports to the analytics back-ends. The first frame creates them and then
 * subscribes to GameData, whose events and user properties flow through the same methods that
 * other code calls directly. General events go to the back-ends in Analytics, while the Firebase
 * and Af methods address one back-end each. The typed builders at the end put together a name and
 * parameters and hand them to TrackEvent. The screen trackers also set currentScreen, which
 * game_back reads later.
 */
#include "services/analytics/TrackingManager.h"

#include "engine/OutsideServices.h"
#include "foundation/routines/CoroutineUtils.h"
#include "platform/Network.h"
#include "platform/services/FirebaseAnalytics.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "services/ads/API.h"
#include "services/ads/ZazeVazeSettings.h"
#include "services/analytics/AFAnalytics.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/remote/FirebaseInstance.h"

namespace ZazeVaze {
namespace {

using namespace AnalyticID;
using platform::MediationNetwork;
using ZazeVazeSample::GameConfig;
using ZazeVazeSample::GameData;

constexpr float kAdsTypeSeconds = 2;

// Removes spaces only, so "level start" becomes "levelstart", while tabs and underscores stay.
std::string WithoutBlanks(std::string_view eventName) {
  std::string name(eventName);
  std::erase(name, ' ');
  return name;
}

// Takes the fixed list by value so that it can grow and be returned. Names are not compared: an
// extra parameter with the name of a fixed one is added next to it and does not replace it.
EventParams Joined(EventParams fixed, const EventParams& extra) {
  fixed.insert(fixed.end(), extra.begin(), extra.end());
  return fixed;
}

// The level is looked up only in the GamePlay scene; elsewhere the answer does not depend on it.
const char* Difficulty(int level) {
  if (Scenes::Active().Name() != "GamePlay") return "unknow";
  return GameConfig::Instance()->IsHard(level) ? "hard" : "easy";
}

}  // namespace

const char* TrackingManager::Connection() { return Engine::Host().network.IsReachable() ? "online" : "offline"; }

// The order matters: InitTracking passes on the two keys read here, and the back-ends must exist
// before GameData can raise events, because a report without its back-end is lost.
void TrackingManager::OnFirstFrame() {
  const ZazeVazeSettings& settings = API::Instance()->ZazeVazeSetting();
  afDevKey = settings.afDevKey;
  afAppID = settings.afAppID;
  InitTracking();
  ListenToGameData();
}

void TrackingManager::InitTracking() {
  firebaseAnalytics = std::make_unique<FirebaseAnalytics>();
  // The unique pointers own the back-ends, and the lists hold plain pointers to them, so whoever
  // replaces a back-end must refill its list. AFAnalytics stays out of Analytics, so TrackEvent
  // does not reach it.
  Analytics = {firebaseAnalytics.get()};
  firebaseAnalytics->Init({});

  if (afDevKey.empty()) Log::Error("AF Key is empty ! Can't Publish this version ");
  afAnalytics = std::make_unique<AFAnalytics>();
  LimitedAnalytics = {afAnalytics.get()};
  afAnalytics->Init({afDevKey, afAppID});
  _isInited = true;
}

void TrackingManager::ListenToGameData() {
  GameData& data = *GameData::Instance();
  // TrackFirebaseEvent is overloaded, so a lambda picks the version with parameters.
  // SetUserProperty has a single form and can be bound directly.
  data.eventRaised.Add(
      Bind([this](const std::string& name, const EventParams& parameters) { TrackFirebaseEvent(name, parameters); }));
  data.userPropertyChanged.Add(Bind(&TrackingManager::SetUserProperty));
}

void TrackingManager::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) return;
  // Counts each return of the focus before the event is built, so the first event carries
  // count_back 1 and the second 2. A return whose event fails is still counted.
  ++focusCount;
  try {
    const int level = GameData::Instance()->CurrentLevel();
    TrackFirebaseEvent("game_back", {{"level", level},
                                     {"screen_name", currentScreen},
                                     {"play_mode", "main"},
                                     {"difficulty", Difficulty(level)},
                                     {"count_back", focusCount},
                                     {"connection_type", Connection()}});
  } catch (const std::exception& error) {
    // An exception while the event is gathered or sent ends here as a warning, so a failed report
    // does not disturb the handling of the focus.
    Log::Warning("game_back was not sent: {}", error.what());
  }
}

void TrackingManager::TrackFirebaseEvent(std::string_view eventName) {
  // The pointer is null until InitTracking has run, and the event is then ignored.
  if (firebaseAnalytics) firebaseAnalytics->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackFirebaseEvent(std::string_view eventName, const EventParams& parameters) {
  if (firebaseAnalytics) firebaseAnalytics->TrackEvent(WithoutBlanks(eventName), parameters);
}

void TrackingManager::TrackEvent(std::string_view eventName) {
  for (IAnalytic* backEnd : Analytics) backEnd->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackEvent(std::string_view eventName, const EventParams& parameters) {
  for (IAnalytic* backEnd : Analytics) backEnd->TrackEvent(WithoutBlanks(eventName), parameters);
}

void TrackingManager::SetUserProperty(const std::string& key, const std::string& value) {
  // IAnalytic has no call for user properties, so this goes straight to the service and must
  // itself make the HasInstance check that FirebaseAnalytics makes for events.
  if (!firebaseAnalytics || !FirebaseInstance::HasInstance()) return;
  OutsideServices().analytics.SetUserProperty(key, value);
  Log::Info("FirebaseAnalytics.SetUserProperty: {}----{}", key, value);
}

void TrackingManager::TrackGameScreen(ScreenID screen) {
  // Remembered for the screen_name of the next game_back.
  currentScreen = NameOf(screen);
  TrackEvent("screen_reach", {{"screen_name", screen}});
}

void TrackingManager::TrackButtonGameScreen(ScreenID screen, ButtonID button) {
  currentScreen = NameOf(screen);
  TrackEvent("client_popup", {{"popup_name", screen}, {"action", button}});
}

void TrackingManager::ShowAdsEvent(AnalyticID::AdsType type) {
  adsType = type;
  ClearAdsTypeSoon();
}

void TrackingManager::CloseAdsEvent() { ClearAdsTypeSoon(); }

void TrackingManager::ClearAdsTypeSoon() {
  // The delay ignores the time scale, so adsType is cleared even while TimeManager holds the game
  // at 0.
  TovixUlts::CoroutineUtils::DelayedCall(*this, kAdsTypeSeconds, Bind([this] { adsType = AnalyticID::AdsType::none; }),
                                         /*ignoreTimeScale=*/true);
}

void TrackingManager::TrackAfEvent(std::string_view eventName) {
  if (afAnalytics) afAnalytics->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackAfEvent(std::string_view eventName, const EventParams& parameters) {
  if (afAnalytics) afAnalytics->TrackEvent(WithoutBlanks(eventName), parameters);
}

void TrackingManager::TrackAfRevenue(const std::string& network, MediationNetwork mediation, double revenue,
                                     const platform::TextPairs& extras) {
  if (!afAnalytics) return;
  const bool known = mediation == MediationNetwork::IronSource || mediation == MediationNetwork::ApplovinMax;
  OutsideServices().appsFlyer.LogAdRevenue({network, known ? mediation : MediationNetwork::GoogleAdMob, "USD", revenue},
                                           extras);
}

void TrackingManager::TrackAfIAPRevenue(const std::string& contentType, const std::string& currency,
                                        const std::string& revenue) {
  // Goes through TrackAfEvent, so a purchase reported before the back-end exists is ignored, and
  // the revenue stays the text that the caller gave.
  TrackAfEvent("af_purchase", {{"af_revenue", revenue}, {"af_currency", currency}, {"af_content_type", contentType}});
}

void TrackingManager::TrackLevelFirstSkip(int level, GameModeName mode) { TrackLevelFirst("Skip", level, mode); }

void TrackingManager::TrackLevelFirstReplay(int level, GameModeName mode) { TrackLevelFirst("Replay", level, mode); }

void TrackingManager::TrackLevelFirst(std::string_view action, int level, GameModeName mode) {
  // Skipping level 5 without a mode gives "Lv_Skip_5"; with a mode, its name stands between the
  // action and the level. The level is part of the name, so each level makes an event of its own.
  TrackEvent(mode == GameModeName::none ? fmt::format("Lv_{}_{}", action, level)
                                        : fmt::format("Lv_{}_{}_{}", action, NameOf(mode), level));
}

void TrackingManager::TrackGamePlay(GamePlayEvent event, int level, GameModeName mode, const EventParams& extra) {
  std::string name(NameOf(event));
  if (mode != GameModeName::none) name += fmt::format("_{}", NameOf(mode));
  // The level is sent as text: for level 5 Firebase receives "5" and not a number. The economy
  // value and the skin id below are handled the same way.
  TrackEvent(name, Joined({{std::string(NameOf(GamePlayParam::level)), std::to_string(level)}}, extra));
}

void TrackingManager::TrackGameEconomy(const std::string& currency, int value, GameEconomyState state,
                                       LocationTracking location, const EventParams& extra) {
  TrackEvent(
      "game_economy",
      Joined({{"currency", currency}, {"value", std::to_string(value)}, {"state", state}, {"location", location}},
             extra));
}

void TrackingManager::TrackGameSkin(const std::string& type, int id, GameItemState state, LocationTracking location,
                                    const EventParams& extra) {
  TrackEvent("game_skin",
             Joined({{"type", type}, {"id", std::to_string(id)}, {"state", state}, {"location", location}}, extra));
}

void TrackingManager::TrackGameSkill(const std::string& type, GameItemState state, LocationTracking location,
                                     const EventParams& extra) {
  TrackEvent("game_skill", Joined({{"type", type}, {"state", state}, {"location", location}}, extra));
}

void TrackingManager::TrackUserBehavior(UseBehaviourState state, LocationTracking location, const EventParams& extra) {
  TrackEvent("user_behaviour", Joined({{"state", state}, {"location", location}}, extra));
}

}  // namespace ZazeVaze
