#pragma once

#include "player/save/SaveKeys.h"

namespace ZazeVazeSample {

/// Unless the player's saved flag is set already: sets it, and sends the event of its name with the play time.
void ReportFirstTime(bool& flag, eData key);

}  // namespace ZazeVazeSample
