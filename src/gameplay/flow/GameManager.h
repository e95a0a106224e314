#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/analytics/AnalyticID.h"
#include "foundation/patterns/SceneSingleton.h"
#include "player/save/Records.h"
#include "presentation/canvas/eUIName.h"

namespace ZazeVazeSample {

/// Why a level ended without a win.
NAMED_ENUM(ReasonLose, None, out_of_live, replay, surrender);

/// Carries one attempt at a level from its start to its end, and keeps its statistics.
///
/// An attempt ends once, by Victory, a final Lose, ReplayLevel, GoHome or SkipLevel. After that these do nothing, and
/// neither do Revive and DenyRevive.
class GameManager : public ZazeVaze::SceneSingleton<GameManager> {
 public:
  // Set by the scene. Delays are seconds of game time; a negative one means never.
  int _autoStartDelay = -1;
  float _delayShowPopupVictory = 0;
  ZazeVaze::eUIName _winPopup = ZazeVaze::eUIName::VictoryPopup;
  float _delayShowPopupLose = 0;
  ZazeVaze::eUIName _losePopup = ZazeVaze::eUIName::LosePopup;
  float _delayShowPopupLoseAfterDenyRevive = 0;
  bool _canRevive = true;
  ZazeVaze::eUIName _revivePopup = ZazeVaze::eUIName::RevivePopup;
  int _amountRevive = -1;  ///< Negative for no limit.
  float _delayShowPopupRevive = 0;

  /// The cats that are still to be seated.
  int CatRemain = 0;
  /// One text for each drop on a seat.
  std::vector<std::string> ActionSeq;

  /// Starts the level's clock.
  virtual void PlayGame();
  virtual void Victory();
  /// The hearts have run out: offers a revive if one is left, and otherwise loses the level.
  virtual void Lose();
  /// Go through GameplayMenu::Revive, which also gives the hearts back.
  virtual void Revive(bool isAds, int amount);
  void DenyRevive();

  // These three only end the attempt; the caller leaves the scene.
  virtual void SkipLevel(AnalyticID::LocationTracking location);
  virtual void ReplayLevel(AnalyticID::LocationTracking location);
  virtual void GoHome();

  /// The level was won, lost, skipped or left. Nothing may be sold, spent or granted for it any more.
  bool HasEnded() const { return _ended; }
  bool IsGamePlayStatus(AnalyticID::GamePlayState state) const { return _gameplayStatus == state; }
  /// Counts a touch of the cat whose id this is.
  void AddCatCount(const std::string& cat);
  void CalculateTimePlay();
  static bool SHasTurnOffInternet();

  /// The level being played, even after a win has moved the saved one on.
  int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int level) { _currentLevel = level; }
  /// Changes are saved with the next report.
  LevelPlayInfoData& LevelPlayData() { return _levelPlayData; }
  AnalyticID::GameModeName GameMode() const { return _gameMode; }
  void SetGameMode(AnalyticID::GameModeName mode) { _gameMode = mode; }
  AnalyticID::GamePlayState GameplayStatus() const { return _gameplayStatus; }
  void SetGameplayStatus(AnalyticID::GamePlayState state) { _gameplayStatus = state; }
  ZazeVazeSample::ReasonLose ReasonLose() const { return _reasonLose; }
  void SetReasonLose(ZazeVazeSample::ReasonLose reason) { _reasonLose = reason; }
  int SwipeCount() const { return _swipeCount; }
  void SetSwipeCount(int count) { _swipeCount = count; }
  bool CanRevive() const { return _canRevive && _amountRevive != 0; }
  void SetCanRevive(bool can) { _canRevive = can; }
  int AmountRevive() const { return _amountRevive; }
  void SetAmountRevive(int amount) { _amountRevive = amount; }
  int AutoStartDelay() const { return _autoStartDelay; }
  void SetAutoStartDelay(int seconds) { _autoStartDelay = seconds; }
  float DelayShowPopupVictory() const { return _delayShowPopupVictory; }
  void SetDelayShowPopupVictory(float seconds) { _delayShowPopupVictory = seconds; }
  float DelayShowPopupLose() const { return _delayShowPopupLose; }
  void SetDelayShowPopupLose(float seconds) { _delayShowPopupLose = seconds; }
  float DelayShowPopupLoseAfterDenyRevive() const { return _delayShowPopupLoseAfterDenyRevive; }
  void SetDelayShowPopupLoseAfterDenyRevive(float seconds) { _delayShowPopupLoseAfterDenyRevive = seconds; }
  float DelayShowPopupRevive() const { return _delayShowPopupRevive; }
  void SetDelayShowPopupRevive(float seconds) { _delayShowPopupRevive = seconds; }

 protected:
  void OnCreate() override;
  virtual void ShowVictoryPopup();
  virtual void ShowLosePopup();
  virtual void CheckRevive();
  virtual void ShowRevivePopup();
  virtual void TrackingPlaygame();
  virtual void TrackingVictory();
  virtual void TrackingLose();
  virtual void TrackingLoseCanRevive();
  virtual void TrackingRevive(bool isAds, int amount);
  virtual void TrackingSkip(AnalyticID::LocationTracking location);
  virtual void TrackingReplay(AnalyticID::LocationTracking location);
  void TrackingEnd(bool isSuccess);

 private:
  /// False when the attempt had ended already.
  bool EndAttempt();
  RoutineHandle PushAfter(float delay, ZazeVaze::eUIName screen);
  void TrackFirstLoading();
  void SaveStatistics() const;
  const char* Difficulty() const;

  AnalyticID::GameModeName _gameMode = AnalyticID::GameModeName::main;
  AnalyticID::GamePlayState _gameplayStatus = AnalyticID::GamePlayState::none;
  float _timePlay = 0;
  double _timeStart = 0;
  std::vector<std::pair<std::string, int>> _catTapCount;  // In the order of the first touches.
  int _currentLevel = 0;
  LevelPlayInfoData _levelPlayData;
  ZazeVazeSample::ReasonLose _reasonLose = ZazeVazeSample::ReasonLose::None;
  int _swipeCount = 0;
  bool _ended = false;
  RoutineHandle _pendingOffer;
};

}  // namespace ZazeVazeSample
