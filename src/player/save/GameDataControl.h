#pragma once

namespace ZazeVazeSample {

/// Walks all keys of GameData's record, in order.
struct GameDataControl {
  static void LoadAllData();
  static void SaveAllData();
};

}  // namespace ZazeVazeSample
