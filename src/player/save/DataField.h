#pragma once

#include <cstdint>
#include <vector>

#include "foundation/time/DateTime.h"
#include "player/save/Records.h"
#include "player/save/SaveKeys.h"

namespace ZazeVazeSample {

class GameConfig;

/// All that the game remembers between runs: one field a key.
struct DataField {
#define FIELD(name, Type, initial, kind) Type name = initial;
  SAVE_KEYS(FIELD)
#undef FIELD

  /// Calls `visit(eData, field)` for each key, in order.
  template <class Visit>
  void ForEachKey(Visit visit) {
#define VISIT(name, ...) visit(eData::name, name);
    SAVE_KEYS(VISIT)
#undef VISIT
  }

  /// Makes whatever a damaged or edited file held into something that the game can play on with.
  void BringIntoRange(const GameConfig& config);
};

}  // namespace ZazeVazeSample
