#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The coin flight's sheet, the gift chest and everything that is pooled.
void RegisterRewards(Catalog& catalog);

}  // namespace content
