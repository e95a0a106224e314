#pragma once

#include <string>

#include "platform/Geometry.h"

namespace app {

/// How the game was asked to run.
struct Options {
  std::string dataFolder;
  /// Sets up the stand-ins; empty for their defaults.
  std::string servicesFile;
  Vec2 size{1080, 2340};
  std::string scene = "SPL";
  bool verbose = false;
};

}  // namespace app
