/*
 * Shows the loss and leads out of it, either home through an ad or into another try. Replay asks
 * for a life first and then joins TryAgain, which the optional button reaches directly. GoHome and
 * TryAgain both claim _leaving, so whichever comes first decides where the player goes.
 */
#include "screens/popups/LosePopup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "gameplay/flow/HeartManager.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "services/ads/API.h"

namespace ZazeVazeSample {

using namespace ZazeVaze;

void LosePopup::LoseFx() {
  Vibration::VibrationManager::Instance()->Vibrate(Vibration::HapticType::Hard);
  AudioManager::Instance()->Shot(eSoundName::lose);
}

void LosePopup::OnFirstFrame() {
  homeButton->onClick.Add(Bind(&LosePopup::GoHome));
  if (tryAgainForceButton) tryAgainForceButton->onClick.Add(Bind(&LosePopup::TryAgain));
  replayButton->onClick.Add(Bind(&LosePopup::Replay));
}

void LosePopup::OnShown() {
  _popupAnimatorController->Play("OpenPopup");
  homeButton->SetActive(true);
  replayButton->SetActive(true);
  if (tryAgainForceButton) tryAgainForceButton->SetActive(false);
  LoseFx();
}

void LosePopup::GoHome() {
  if (std::exchange(_leaving, true)) return;
  // The player leaves whether or not an ad could be shown.
  API::Instance()->ShowFull(Bind([] { SceneLoadManager::Instance()->LoadSceneHome(); }),
                            AnalyticID::LocationTracking::lose_back_home);
}

void LosePopup::Replay() {
  if (_leaving) return;
  HeartManager::Instance()->UseHeart(Bind([this](bool hasLife) {
    // A refusal leaves _leaving false, so the player can still go home or ask again.
    if (!hasLife) return;
    // Has to be set before TryAgain starts the scene load. The optional button skips this line and
    // leaves PlayType as it was.
    GameData::Instance()->DataScene.PlayType = PlayType::replay;
    TryAgain();
  }));
}

void LosePopup::TryAgain() {
  if (!std::exchange(_leaving, true)) SceneLoadManager::Instance()->LoadSceneGamePlay();
}

}  // namespace ZazeVazeSample
