#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// The test ads and the test store's sheet, under "StandIns/". The stand-ins find their parts by the nodes' names.
void RegisterStandInCards(Catalog& catalog);

}  // namespace content
