#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The confirmation, the loss screen, a level's settings, and the offers of a revive, of lives and of boosters.
void RegisterPopups(Catalog& catalog);

}  // namespace content
