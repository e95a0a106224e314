#pragma once

#include "engine/scene/EnumNames.h"

namespace ZazeVaze {

// The audio table is keyed by these names, as they are spelt here.
NAMED_ENUM(eSoundName, None, ButtonClick, CollectCoin, CollectDiamond, victory, lose, true_, false_, select, Welldone,
           Victory, Unlock, Firework, CatWin, DoneCollection, BoxMove, CollectionMusic, HardLevel);
NAMED_ENUM(eMusicName, None, BG_Home, BG_Ingame);

}  // namespace ZazeVaze
