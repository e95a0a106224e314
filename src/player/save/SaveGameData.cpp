/*
 * Replaces, loads and saves GameData's record as a whole. A fresh record comes before the load, so
 * no earlier value outlasts it, and OnAllDataLoaded runs last, on finished values.
 */
#include "player/save/SaveGameData.h"

#include "foundation/save/SaveGameManager.h"
#include "player/GameData.h"
#include "player/save/GameDataControl.h"

namespace ZazeVaze {

using namespace ZazeVazeSample;

void SaveGameData::LoadAllData() {
  GameData::Instance()->Data = DataField();
  GameDataControl::LoadAllData();
  GameData::Instance()->OnAllDataLoaded();
}

void SaveGameData::SaveAllData() { GameDataControl::SaveAllData(); }

void SaveGameData::ClearData() {
  SaveGameManager::DeleteAllSave();
  GameData::Instance()->Data = DataField();
  // Writes the defaults out again right after the old saves are deleted.
  GameDataControl::SaveAllData();
}

}  // namespace ZazeVaze
