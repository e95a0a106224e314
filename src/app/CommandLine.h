#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/Options.h"

struct Catalog;

namespace app {

/// What makes a run on the headless host repeat.
struct Replay {
  std::uint64_t seed = 1;
  std::optional<std::int64_t> now;  ///< In a platform::Clock's ticks.
};

/// The whole of a main function: reads the options and calls `run` with them, unless help or the version was asked for.
/// With `replay` it also takes --seed and --now. Whatever goes wrong is one line on standard error. Returns the exit
/// code: 2 for a bad option or file, 1 for any other failure.
int RunCommand(int argc, const char* const* argv, const Catalog& catalog, Replay* replay,
               const std::function<void(Options options)>& run);

}  // namespace app
