/*
 * Wires up two bare popups: a shop that can only be closed, and a victory screen whose button asks
 * for a full-screen ad and loads the gameplay scene from its callback.
 */
#include "screens/starter/StarterPopups.h"

#include "engine/ui/Button.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/audio/AudioManager.h"
#include "services/ads/API.h"

using namespace ZazeVaze;

namespace ProjectTemplate::Scripts::UI {

void ShopPopup::OnCreate() {
  // This override replaces the base class's OnCreate, so that has to be called by hand.
  SingletonUI::OnCreate();
  _btnClose->onClick.Add(Bind(&ShopPopup::Pop));
}

void VictoryPopup::OnCreate() {
  SingletonUI::OnCreate();
  _btnNext->onClick.Add(Bind(&VictoryPopup::Next));
}

void VictoryPopup::OnShown() {
  _animator->Play("OpenPopup");
  AudioManager::Instance()->Shot(eSoundName::victory);
}

void VictoryPopup::Next() {
  // The player goes on whether or not an ad could be shown.
  API::Instance()->ShowFull(Bind([] { ZazeVazeSample::SceneLoadManager::Instance()->LoadSceneGamePlay(); }),
                            ZazeVazeSample::AnalyticID::LocationTracking::victory_popup);
}

}  // namespace ProjectTemplate::Scripts::UI
