#pragma once

#include "engine/scene/EnumNames.h"

namespace ZazeVazeSample {

/// All that can be earned, bought or spent. Saved by number; an amount of UnlimitedHeart is in seconds.
NAMED_ENUM(ItemResourceType, None, Coin, Diamond, Skin, Heart, UnlimitedHeart, Erase, Hint);

}  // namespace ZazeVazeSample
