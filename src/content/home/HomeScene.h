#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The scene "Home", its screen, and the strip behind the banner ad.
void RegisterHome(Catalog& catalog);

}  // namespace content
