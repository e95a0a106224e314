/*
 * Hands every field of GameData's record by reference to SaveGameData under its own key. Range
 * limits from GameConfig are applied only after the whole walk, when all values are loaded.
 */
#include "player/save/GameDataControl.h"

#include "player/GameConfig.h"
#include "player/GameData.h"

namespace ZazeVazeSample {

using ZazeVaze::SaveGameData;

void GameDataControl::LoadAllData() {
  DataField& data = GameData::Instance()->Data;
  data.ForEachKey([](eData key, auto& field) { SaveGameData::LoadData(key, field); });
  data.BringIntoRange(*GameConfig::Instance());
}

void GameDataControl::SaveAllData() {
  GameData::Instance()->Data.ForEachKey([](eData key, const auto& field) { SaveGameData::SaveData(key, field); });
}

}  // namespace ZazeVazeSample
