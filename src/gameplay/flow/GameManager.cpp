/*
 * Runs one attempt at a level: loads its statistics, starts the clock, takes the win, loss, skip,
 * replay or exit, and reports it to analytics. Whatever finishes the attempt goes through
 * EndAttempt, which lets the first caller pass and turns later ones away. Members and GameData are
 * updated before the report goes out, because TrackingEnd reads them as they stand at that moment.
 * The Tracking methods that raise a counter do so in _levelPlayData and then hand the whole record
 * back to GameData.
 */
#include "gameplay/flow/GameManager.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/math/Saturating.h"
#include "foundation/routines/CoroutineUtils.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"
#include "gameplay/menu/GameplayMenu.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/canvas/CanvasManager.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"

using namespace ProjectTemplate;
using namespace ZazeVaze;
using TovixUlts::CoroutineUtils;

namespace ZazeVazeSample {
namespace {

using AnalyticID::GamePlayState;
using AnalyticID::LocationTracking;

// The level calls on Hub() get this mode, while the events built here carry the real _gameMode.
constexpr auto kAnyMode = AnalyticID::GameModeName::none;
constexpr std::int64_t kMilliseconds = 1000;

TrackingManager& Hub() { return *TrackingManager::Instance(); }

// The counts come from a save file, and may stand at any value.
void CountOne(int& count) { count = SaturatingAdd(count, 1); }

// Seats still empty give a list such as "cat_2,cat_5". A full picture, or a scene without a
// LevelController, gives "none".
std::string EmptySeatsText() {
  std::string text;
  if (LevelController::IsInstanceValid()) {
    for (const Ref<Seat>& seat : LevelController::Instance()->ListSeats()) {
      if (!seat->Collected()) text += fmt::format("{}cat_{}", text.empty() ? "" : ",", seat->CharId().ID);
    }
  }
  return text.empty() ? "none" : text;
}

// With 5 wins needed and 3 made, a step is 20 and the text "60%". Victory raises the progress
// before it reports, so the win being reported is included.
std::string BlindBoxText() {
  const float step = 100 / GameConfig::Instance()->LevelCuntToSkinProgress();
  return fmt::format("{}%", static_cast<int>(step * GameData::Instance()->ProgressSkin()));
}

}  // namespace

void GameManager::OnCreate() {
  SceneSingleton::OnCreate();
  GameData& data = *GameData::Instance();
  // Must be set first: TrackFirstLoading and the lookup of the level's record both depend on it.
  _currentLevel = data.CurrentLevel();
  TrackFirstLoading();

  _levelPlayData = data.GetLevelPlayInfoData({_currentLevel, _gameMode});
  // Sent before PlayGame counts the attempt, so a first try shows play_count 0 here and 1 in its
  // level_end.
  Hub().TrackFirebaseEvent("level_start", {{"level", _currentLevel},
                                           {"play_type", data.DataScene.PlayType},
                                           {"play_count", _levelPlayData.playCount},
                                           {"lose_count", _levelPlayData.loseCount},
                                           {"play_mode", _gameMode}});
  if (_autoStartDelay >= 0) {
    CoroutineUtils::DelayedCall(*this, static_cast<float>(_autoStartDelay), Bind(&GameManager::PlayGame));
  }

  Log::Error("Show Banner: {}", API::Instance()->AdsConfigLoaded() ? "True" : "False");
  API::Instance()->ShowBanner();
  // Reset only after level_start has reported it. ReplayLevel sets it to replay for the next
  // scene, and that mark thus holds for one start.
  data.DataScene.PlayType = PlayType::home;
}

void GameManager::PlayGame() {
  // A delayed automatic start can come due after the player has already left or skipped.
  if (_ended) return;
  // The ad time and the play time restart together, so that level_end reports what belongs to this
  // attempt.
  API::Instance()->AdDuration = 0;
  _timePlay = 0;
  _gameplayStatus = GamePlayState::playing;
  _timeStart = Time::Now();
  TrackingPlaygame();
  _gameMode = AnalyticID::GameModeName::main;
}

void GameManager::Victory() {
  if (!EndAttempt()) return;
  GameData& data = *GameData::Instance();
  // Progress stops at the configured count: with 5 needed, a win at 4 gives 5, and further wins
  // leave it at 5.
  if (data.ProgressSkin() < GameConfig::Instance()->LevelCuntToSkinProgress()) {
    data.SetProgressSkin(data.ProgressSkin() + 1);
  }
  GameplayMenu::Instance()->ShowWinEff();
  _gameplayStatus = GamePlayState::victory;
  // Moves only the saved level. _currentLevel keeps its value, so the reports below still name the
  // level that was won.
  data.SetCurrentLevel(data.CurrentLevel() + 1);
  ShowVictoryPopup();
  TrackingVictory();

  // The last cat may have been in the air while the offer opened.
  if (CanvasManager::Instance()->IsShowing(_revivePopup)) CanvasManager::Instance()->Pop(_revivePopup);
}

void GameManager::Lose() {
  if (_ended) return;
  // An offer leaves the attempt open: the clock runs on and _ended stays false until the player
  // revives, declines or finishes in another way.
  if (CanRevive()) return CheckRevive();

  EndAttempt();
  _gameplayStatus = GamePlayState::lose;
  ShowLosePopup();
  // Set before TrackingLose, which sends it as the reason.
  _reasonLose = ReasonLose::out_of_live;
  TrackingLose();
}

void GameManager::CheckRevive() {
  // Further calls of Lose while an offer is open end here, so one death is counted once and opens
  // one popup.
  if (_gameplayStatus == GamePlayState::revive) return;
  _gameplayStatus = GamePlayState::revive;
  ShowRevivePopup();
  TrackingLoseCanRevive();
}

void GameManager::Revive(bool isAds, int amount) {
  if (_ended) return;
  _gameplayStatus = GamePlayState::playing;
  // A limit of 1 drops to 0, and CanRevive then refuses. A negative value, meaning no limit, only
  // moves further from 0: -1 becomes -2.
  --_amountRevive;
  PostEvent(*this, EventID::PlayerRevive);
  TrackingRevive(isAds, amount);
}

void GameManager::DenyRevive() {
  // With this cleared, Lose skips the offer and ends the attempt. The delay is replaced first
  // because ShowLosePopup reads it within that call.
  _canRevive = false;
  _delayShowPopupLose = _delayShowPopupLoseAfterDenyRevive;
  Lose();
}

// Moves the saved level on as a win does, but sends no level_end and leaves the win and lose
// counts alone.
void GameManager::SkipLevel(LocationTracking location) {
  if (!EndAttempt()) return;
  GameData::Instance()->SetCurrentLevel(GameData::Instance()->CurrentLevel() + 1);
  TrackingSkip(location);
}

// Giving up for another try counts as a loss too: both loseCount and replayCount rise by one.
void GameManager::ReplayLevel(LocationTracking location) {
  if (!EndAttempt()) return;
  _reasonLose = ReasonLose::replay;
  TrackingLose();
  TrackingReplay(location);
  GameData::Instance()->DataScene.PlayType = PlayType::replay;
}

void GameManager::GoHome() {
  if (!EndAttempt()) return;
  _reasonLose = ReasonLose::surrender;
  TrackingLose();
}

// Marks the attempt as ended and reports whether this call was the one that did it. The old flag
// is read and set in one step, so anything called from here on already sees HasEnded() as true.
bool GameManager::EndAttempt() {
  if (std::exchange(_ended, true)) return false;
  // A revive offer still waiting for its delay must not open over the final popup. One that is
  // already on screen is not affected.
  _pendingOffer.Stop();
  CalculateTimePlay();
  return true;
}

void GameManager::ShowVictoryPopup() { PushAfter(_delayShowPopupVictory, _winPopup); }

void GameManager::ShowLosePopup() { PushAfter(_delayShowPopupLose, _losePopup); }

// The handle is kept so that EndAttempt can cancel the offer; the win and lose popups come after
// the end and need no cancelling.
void GameManager::ShowRevivePopup() { _pendingOffer = PushAfter(_delayShowPopupRevive, _revivePopup); }

RoutineHandle GameManager::PushAfter(float delay, eUIName screen) {
  // The empty handle stands for a popup that never comes.
  if (delay < 0) return {};
  return CoroutineUtils::DelayedCall(*this, delay, Bind([screen] { CanvasManager::Instance()->Push(screen); }));
}

void GameManager::AddCatCount(const std::string& cat) {
  // A linear search over a few cats keeps the order of first touches, which a map would lose.
  // Touches of 3, 1 and 3 are reported as "cat_3_2,cat_1_1,".
  const auto entry = std::ranges::find(_catTapCount, cat, &std::pair<std::string, int>::first);
  if (entry == _catTapCount.end()) {
    _catTapCount.emplace_back(cat, 1);
  } else {
    ++entry->second;
  }
}

// Subtracts in double and narrows only the difference, since a large clock value would lose its
// fractions as a float.
void GameManager::CalculateTimePlay() { _timePlay = static_cast<float>(Time::Now() - _timeStart); }

bool GameManager::SHasTurnOffInternet() { return API::Instance()->HasTurnOffInternet(); }

void GameManager::TrackFirstLoading() {
  GameData& data = *GameData::Instance();
  if (_currentLevel != 1 || data.ftue1_loading_finish()) return;
  // The flag goes up before the event is sent, so a later start on level 1 does not report it
  // again.
  data.Setftue1_loading_finish(true);
  Hub().TrackFirebaseEvent("ftue1_loading_finish",
                           {{"loading_time", (DateTime::Now() - data._first_launched_time()).TotalMilliseconds()},
                            {"connection", SHasTurnOffInternet() ? "offline" : "online"}});
}

void GameManager::TrackingPlaygame() {
  // The old count decides between first play and repeat, so it is raised only afterwards. A saved
  // value below zero passes for a first play.
  if (_levelPlayData.playCount <= 0) {
    Hub().TrackLevelFirstPlay(_currentLevel, kAnyMode);
  } else {
    Hub().TrackLevelStartCostCenter(_currentLevel, kAnyMode);
  }
  CountOne(_levelPlayData.playCount);
  SaveStatistics();
}

void GameManager::TrackingVictory() {
  // The report sends this as cat_remains, so it has to be cleared before TrackingEnd.
  CatRemain = 0;
  if (_levelPlayData.victoryCount <= 0) {
    Hub().TrackLevelFirstVictory(_currentLevel, kAnyMode);
  } else {
    Hub().TrackLevelEndCostCenter(_currentLevel, kAnyMode, true);
  }
  CountOne(_levelPlayData.victoryCount);
  TrackingEnd(true);
  SaveStatistics();
}

void GameManager::TrackingLose() {
  if (_levelPlayData.loseCount <= 0) {
    Hub().TrackLevelFirstLose(_currentLevel, kAnyMode);
  } else {
    Hub().TrackLevelEndCostCenter(_currentLevel, kAnyMode, false);
  }
  // Raised before TrackingEnd, so the lose_count in level_end includes this loss.
  CountOne(_levelPlayData.loseCount);
  TrackingEnd(false);
  SaveStatistics();
}

// Counts a death that still has a revive on offer. If the offer is declined, the same attempt adds
// one to loseCount as well.
void GameManager::TrackingLoseCanRevive() {
  CountOne(_levelPlayData.deadCount);
  SaveStatistics();
}

void GameManager::TrackingRevive(bool isAds, int amount) {
  Hub().TrackFirebaseEvent("user_ingame_revive", {{"level", _currentLevel},
                                                  {"play_mode", _gameMode},
                                                  {"difficulty", Difficulty()},
                                                  {"type", isAds ? "reward_ad" : "resource"},
                                                  {"amount", amount}});
}

void GameManager::TrackingSkip(LocationTracking /*location*/) {
  Hub().TrackLevelEndCostCenter(_currentLevel, kAnyMode, true);
  CountOne(_levelPlayData.skipCount);
  SaveStatistics();
}

void GameManager::TrackingReplay(LocationTracking /*location*/) {
  Hub().TrackLevelEndCostCenter(_currentLevel, kAnyMode, false);
  CountOne(_levelPlayData.replayCount);
  SaveStatistics();
}

// Sends the summary of an attempt. The callers have already fixed the duration, the reason and the
// counters, and nothing here changes them.
void GameManager::TrackingEnd(bool isSuccess) {
  std::string touches, drops;
  for (const auto& [cat, count] : _catTapCount) touches += fmt::format("cat_{}_{},", cat, count);
  // Each drop is followed by a separator, the last one too: "cat_2_false, cat_2_true, ".
  for (const std::string& drop : ActionSeq) drops += drop + ", ";

  Hub().TrackFirebaseEvent("level_end", {{"level", _currentLevel},
                                         {"play_count", _levelPlayData.playCount},
                                         {"play_mode", _gameMode},
                                         {"difficulty", Difficulty()},
                                         {"lose_count", _levelPlayData.loseCount},
                                         {"play_duration", static_cast<std::int64_t>(_timePlay) * kMilliseconds},
                                         {"reason", _reasonLose},
                                         {"ad_duration", API::Instance()->AdDuration * kMilliseconds},
                                         {"success", isSuccess ? "true" : "false"},
                                         {"cat_available", EmptySeatsText()},
                                         {"tap_to_cat", touches},
                                         {"cat_remains", CatRemain},
                                         {"action_seq", drops},
                                         {"count_booster", _levelPlayData.countBooster},
                                         {"blind_box_progression", BlindBoxText()}});
}

void GameManager::SaveStatistics() const { GameData::Instance()->SetLevelPlayInfoData(_levelPlayData); }

const char* GameManager::Difficulty() const { return GameConfig::Instance()->IsHard(_currentLevel) ? "hard" : "ease"; }

}  // namespace ZazeVazeSample
