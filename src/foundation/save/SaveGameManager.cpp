/*
 * Removes the data folder's entries by extension alone, without working out their keys; an
 * exception from a removal leaves the remaining files in place.
 */
#include "foundation/save/SaveGameManager.h"

#include "engine/Engine.h"
#include "foundation/save/SaveFile.h"
#include "platform/Files.h"

namespace ZazeVaze {

void SaveGameManager::DeleteAllSave() {
  platform::Files& files = Engine::Host().files;
  const std::string folder = files.DataFolder() + "/";
  for (const std::string& name : files.List(files.DataFolder())) {
    if (name.ends_with(SaveFile::kExtension)) files.Remove(folder + name);
  }
}

}  // namespace ZazeVaze
