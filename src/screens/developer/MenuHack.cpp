/*
 * Connects a developer's panel to the live game. The set and load buttons parse a typed number and
 * act on the player data, while Tick compares the hide toggle with the canvas and schedules a
 * change when they disagree. Tick raises pauseUpdate and SetUIVisible lowers it, so at most one
 * such change is pending.
 */
#include "screens/developer/MenuHack.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/routines/CoroutineUtils.h"
#include "foundation/text/Parsing.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "player/GameData.h"
#include "presentation/canvas/CanvasManager.h"
#include "screens/developer/HideUIHack.h"
#include "services/ads/API.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {
namespace {

constexpr float kSwitchDelay = 0.3F;

}  // namespace

void MenuHack::OnCreate() {
  _btnOpenMenu->onClick.Add(Bind(&MenuHack::ToggleContent));
  _btnHide->onClick.Add(Bind(&MenuHack::ToggleContent));
  _btnSetCoin->onClick.Add(Bind(&MenuHack::SetCoin));
  _btnLoadLevel->onClick.Add(Bind(&MenuHack::LoadLevel));
  API::Instance()->SetIsRemoveAdsFull(true);
}

void MenuHack::Tick() {
  if (pauseUpdate || !CanvasManager::IsInstanceValid()) return;
  const bool visible = !_toggleHideUI->IsOn();
  if (CanvasManager::Instance()->GetNode().IsActive() == visible) return;
  // Without the flag, each tick of the 0.3 second wait would schedule one more call. The wanted
  // state is captured now, so a toggle flipped back during the wait is noticed by a later Tick.
  pauseUpdate = true;
  TovixUlts::CoroutineUtils::DelayedCall(*this, kSwitchDelay, Bind([this, visible] { SetUIVisible(visible); }));
}

void MenuHack::ToggleContent() { Content->SetActive(!Content->IsActive()); }

void MenuHack::SetCoin() {
  const std::optional<int> coins = ParseNumber<int>(_inputCoin->Text());
  if (!coins) return;
  // Past the setter, so that the save keeps the true balance until the next change.
  GameData& player = *GameData::Instance();
  player.Data.Coin = player.CoinFake = *coins;
  PostEvent(*this, EventID::UpdateData);
}

void MenuHack::LoadLevel() {
  const std::optional<int> level = ParseNumber<int>(_inputLevel->Text());
  if (!level) return;
  // LoadSceneGamePlay takes no level, so the choice is stored first.
  GameData::Instance()->SetCurrentLevel(*level);
  SceneLoadManager::Instance()->LoadSceneGamePlay();
}

void MenuHack::SetUIVisible(bool visible) {
  // Lowered before the canvas is checked, so that Tick resumes even if the canvas went away during
  // the wait.
  pauseUpdate = false;
  if (CanvasManager::IsInstanceValid()) CanvasManager::Instance()->SetActive(visible);
  for (const Ref<HideUIHack>& marked : Scenes::FindAll<HideUIHack>()) visible ? marked->Show() : marked->Hide();
}

}  // namespace ZazeVazeSample
