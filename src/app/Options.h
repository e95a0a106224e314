#pragma once

#include <string>

#include "host/standins/ServicesFile.h"
#include "platform/Geometry.h"

namespace app {

/// How the game was asked to run.
struct Options {
  std::string dataFolder;
  host::ServicesFile services;
  Vec2 size{1080, 2340};
  std::string scene = "SPL";
  bool verbose = false;
};

}  // namespace app
