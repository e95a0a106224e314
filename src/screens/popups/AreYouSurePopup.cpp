/*
 * Asks the player to confirm a step that ends the current attempt, then carries it out or closes.
 * Init takes the step from the arguments, and OnFirstFrame binds the buttons. Replay and GoHome
 * set _leaving before they ask for an ad, and from then on every button handler returns early, so
 * one departure cannot start twice or be cancelled.
 */
#include "screens/popups/AreYouSurePopup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/HeartManager.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "services/ads/API.h"

namespace ZazeVazeSample {

using namespace ZazeVaze;
using AnalyticID::LocationTracking;

void AreYouSurePopup::Init(const Args& args) {
  BaseUI::Init(args);
  _stepToGo = args.Get<StepGo>(0);
  _homeButton->SetActive(_stepToGo == StepGo::GoHome);
  _giveUpButton->SetActive(_stepToGo == StepGo::GiveUp);
  _replayBtn->SetActive(_stepToGo == StepGo::ReplayPause);
  // Entries are switched off as well as on, so a new step hides the old explanation; a step
  // without an entry shows none.
  for (const auto& [step, explanation] : _explanations) explanation->SetActive(step == _stepToGo);
  _lifeCost->SetActive(!GameData::Instance()->IsUnlimitedHeart());
}

void AreYouSurePopup::OnFirstFrame() {
  _stayBtn->onClick.Add(Bind(&AreYouSurePopup::Stay));
  _closeBtn->onClick.Add(Bind(&AreYouSurePopup::Stay));
  _giveUpButton->onClick.Add(Bind(&AreYouSurePopup::GiveUp));
  _replayBtn->onClick.Add(Bind(&AreYouSurePopup::Replay));
  _homeButton->onClick.Add(Bind(&AreYouSurePopup::GoHome));
}

void AreYouSurePopup::OnShown() {
  _homeButton->SetActive(false);
  _giveUpButton->SetActive(true);
  _animator->Play("open");
  Vibration::VibrationManager::Instance()->Vibrate(Vibration::HapticType::Hard);
}

void AreYouSurePopup::Stay() {
  if (!_leaving) Pop();
}

void AreYouSurePopup::Replay() {
  if (_leaving) return;
  // UseHeart has to answer before it returns, because the next line reads the answer. Without a
  // life _leaving stays false and the popup remains usable.
  HeartManager::Instance()->UseHeart(Bind([this](bool hasLife) { _leaving = hasLife; }));
  if (!_leaving) return;

  const auto restart = [] {
    GameManager::Instance()->ReplayLevel(LocationTracking::gameplay);
    SceneLoadManager::Instance()->LoadSceneGamePlay();
  };
  API::Instance()->ShowFull(Bind(restart), LocationTracking::setting_replay);
}

void AreYouSurePopup::GiveUp() {
  if (_leaving) return;
  // Both popups are closed before the game manager hears of the refusal.
  Pop();
  CanvasManager::Instance()->Pop(eUIName::RevivePopup);
  GameManager::Instance()->DenyRevive();
}

void AreYouSurePopup::GoHome() {
  // The exchange returns the old value: the first press gets false and goes on, a second gets true
  // and stops.
  if (std::exchange(_leaving, true)) return;
  GameManager::Instance()->GoHome();
  // The player leaves whether or not an ad could be shown.
  API::Instance()->ShowFull(Bind([] { SceneLoadManager::Instance()->LoadSceneHome(); }),
                            LocationTracking::setting_back_home);
}

}  // namespace ZazeVazeSample
