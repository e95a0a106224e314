#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The ad facade with its network and overlays, and the app services with their popups: for the persistent root.
void AddAdServices(Node& root);

/// The placeholder ads and the native-ad screen.
void RegisterAdTemplates(Catalog& catalog);

}  // namespace content
