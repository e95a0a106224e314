#pragma once

#include "engine/scene/EnumNames.h"

namespace ZazeVaze {

/// The pools. The pooling table is keyed by these names.
NAMED_ENUM(ePrefabPool, None, ItemRewardUIShow, ItemShowUIPrefab, ItemShowSpritePrefab, ToastDisplayItem, CoinHome,
           StarFlyHome);

}  // namespace ZazeVaze
