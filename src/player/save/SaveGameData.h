#pragma once

#include "foundation/save/SaveUtility.h"
#include "player/save/SaveKeys.h"

namespace ZazeVaze {

/// Saves and loads the player's data, one file a key.
struct SaveGameData {
  template <class T>
  static void SaveData(ZazeVazeSample::eData filename, const T& value) {
    SaveUtility<T>::SaveData(NameOf(filename), value);
  }
  template <class T>
  static void LoadData(ZazeVazeSample::eData filename, T& variable) {
    SaveUtility<T>::LoadData(NameOf(filename), variable);
  }

  /// Gives GameData a fresh record, fills it from the files, and tells GameData so.
  static void LoadAllData();
  static void SaveAllData();
  /// Starts the player over, in memory and on the disk.
  static void ClearData();
};

}  // namespace ZazeVaze
