/*
 * Fills the home page once, on creation, from the current level and the game's configuration, and
 * marks the shared scene data as being at home. Play asks for a life and loads the level only if
 * one is granted.
 */
#include "screens/home/HomeMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/flow/HeartManager.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "player/GameConfig.h"
#include "player/GameData.h"

using namespace ZazeVazeSample;

namespace ProjectTemplate::Scripts::UI {

void HomeMenu::OnCreate() {
  SceneSingleton::OnCreate();
  GameData& player = *GameData::Instance();
  player.DataScene.PlayType = PlayType::home;

  const int level = player.CurrentLevel();
  const GameConfig& config = *GameConfig::Instance();
  for (int i = 0; i < std::ssize(_listLevelText); ++i) {
    _listLevelText[i]->SetText(std::to_string(level + i));
    // At level 8 of 9, three labels read 8, 9 and 10, and the parent of the third is hidden.
    _listLevelText[i]->GetNode().Parent()->SetActive(level + i <= config.TotalLevel());
  }
  _txtPlayBtn->SetText(fmt::format("Level {}", level));
  _playBtn->onClick.Add(Bind(&HomeMenu::Play));

  // Whatever applies to normal levels too must stand above this return.
  if (!config.IsHard(level)) return;
  _hardChild->SetActive(true);
  _playBtnImg->sprite = _playBtnHard;
  _chairSlotImg->sprite = _chairSlotHard;
}

void HomeMenu::Play() {
  HeartManager::Instance()->UseHeart(Bind([](bool hasLife) {
    if (hasLife) SceneLoadManager::Instance()->LoadSceneGamePlay();
  }));
}

}  // namespace ProjectTemplate::Scripts::UI
