/*
 * Shows and flips the sound, music and vibration settings, and offers the ways out of a level. A
 * switch handler changes the stored setting and then calls RefreshView, which redraws everything
 * from GameData and isHome. Home and replay only open a confirmation, while a skip is earned by a
 * rewarded ad and carried out here. isHome has to be set before the popup is shown, as OnShown
 * reads it.
 */
#include "screens/popups/SettingPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "platform/System.h"
#include "player/GameData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/buttons/ButtonScaler.h"
#include "presentation/canvas/CanvasManager.h"
#include "screens/popups/StepGo.h"
#include "services/ads/API.h"
#include "services/ads/ZazeVazeSettings.h"
#include "services/store/IAPManager.h"

namespace ZazeVazeSample {

using namespace ZazeVaze;
using AnalyticID::LocationTracking;

namespace {

void ShowSwitch(bool on, Node& onMark, Node& offMark) {
  onMark.SetActive(on);
  offMark.SetActive(!on);
}

void Confirm(StepGo step) { CanvasManager::Instance()->PushOrRaise(eUIName::AreYouSurePopup, {step}); }

}  // namespace

void SettingPopup::SfxClick() {
  // The new value goes through the audio manager, but RefreshView reads GameData, so the marks
  // turn only once it is stored there.
  AudioManager::Instance()->SetSFX(!GameData::Instance()->SoundFX());
  RefreshView();
}

void SettingPopup::MusicClick() {
  AudioManager::Instance()->SetMusic(!GameData::Instance()->Music());
  RefreshView();
}

void SettingPopup::VibrationClick() {
  GameData& data = *GameData::Instance();
  data.SetVibrate(!data.Vibrate());
  RefreshView();
}

void SettingPopup::RestoreButton() { IAPManager::Instance()->RestorePurchases(); }

void SettingPopup::OnFirstFrame() {
  closeBtn->onClick.Add(Bind(&SettingPopup::CloseClick));
  skipButton->onClick.Add(Bind(&SettingPopup::SkipClick));
  homeButton->onClick.Add(Bind(&SettingPopup::HomeMenu));
  replayButton->onClick.Add(Bind(&SettingPopup::Replay));
}

void SettingPopup::OnShown() {
  for (const Ref<Button>& button : {homeButton, replayButton}) {
    button->interactable = !isHome;
    // The scaler is a component of its own and is switched along with the button. Both nodes must
    // carry one, as the result is used unchecked.
    button->GetNode().Get<ButtonScaler>()->SetEnabled(!isHome);
  }
  RefreshView();
  RefreshVersion();
}

void SettingPopup::RefreshView() {
  const GameData& data = *GameData::Instance();
  ShowSwitch(data.Vibrate(), *vibrateOn, *vibrateOff);
  ShowSwitch(data.Music(), *musicOn, *musicOff);
  ShowSwitch(data.SoundFX(), *sfxOn, *sfxOff);
  for (const Ref<Node>& node : _listHomeOff) node->SetActive(!isHome);
  for (const Ref<Node>& node : _listHomeOn) node->SetActive(isHome);
}

void SettingPopup::RefreshVersion() {
  if (!_versionTxt) return;
  const std::string& build = API::Instance()->ZazeVazeSetting().GetBuildVersion();
  // A build of "37" is added as "(37)" with no space before it; a build of "0" is left out.
  _versionTxt->SetText("Version " + Engine::Host().system.Info().appVersion + (build == "0" ? "" : "(" + build + ")"));
}

void SettingPopup::CloseClick() { Pop(); }

void SettingPopup::SkipClick() {
  // Spares the player an ad for a level that is already over. Skip asks again, because the answer
  // comes later.
  if (GameManager::Instance()->HasEnded()) return;
  const auto onAnswer = [this](bool rewarded) {
    if (rewarded) Skip();
  };
  API::Instance()->ShowReward(Bind(onAnswer), LocationTracking::skip_level_setting);
}

void SettingPopup::Skip() {
  GameManager& level = *GameManager::Instance();
  // A booster's last cat may have landed while the ad ran; that win has given the life back already.
  if (level.HasEnded()) return;
  // The skip and the returned life are recorded before the scene is loaded again. An ad that was
  // not rewarded never gets here.
  level.SkipLevel(LocationTracking::gameplay);
  GameData::Instance()->CollectItem({ItemResourceType::Heart, 1}, true, LocationTracking::skip_level_setting);
  Pop();
  SceneLoadManager::Instance()->LoadSceneGamePlay();
}

void SettingPopup::HomeMenu() { Confirm(StepGo::GoHome); }

void SettingPopup::Replay() { Confirm(StepGo::ReplayPause); }

}  // namespace ZazeVazeSample
