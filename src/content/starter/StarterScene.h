#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The developer scene "Starter": a pager and tab bar that report nothing, and the popups that the game does not use.
void RegisterStarterScene(Catalog& catalog);

}  // namespace content
