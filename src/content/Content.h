#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// Every scene and template of the game.
Catalog MakeCatalog();

}  // namespace content
