#pragma once

#include <string>

#include "host/common/Descriptor.h"

namespace host {

/// Keeps other copies of the game out of a data folder, until this one ends in whatever way.
class FolderLock {
 public:
  /// Makes the folder if need be. Throws std::runtime_error when another copy holds it.
  explicit FolderLock(const std::string& folder);

 private:
  Descriptor _folder;
};

}  // namespace host
