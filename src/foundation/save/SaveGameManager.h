#pragma once

namespace ZazeVaze {

struct SaveGameManager {
  /// Deletes the save files directly in the data folder, of whichever device. Throws platform::FileError.
  static void DeleteAllSave();
};

}  // namespace ZazeVaze
