#pragma once

#include "engine/scene/EnumNames.h"

namespace ZazeVaze {

/// An ad network. In a request, None stands for the one that the settings assign to that kind of ad.
NAMED_ENUM(MediationType, None, Admob, Applovin, IronSource);

NAMED_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);

}  // namespace ZazeVaze
