#pragma once

#include "engine/scene/EnumNames.h"

namespace ZazeVaze {

/// The screens. The screen table is keyed by these names, as they are spelt here.
NAMED_ENUM(eUIName, None, VictoryPopup, RevivePopup, WinPopup, LosePopup, NativeFull, RefillHeart, ShopPopup,
           SettingPopup, HomeMenu, MoreBoosterPoup, LoseHeartPopup, AreYouSurePopup, RemoveAdsPopup, BgBanner,
           CollectionShowPopup, CollectChestStar, AddItemEffectPopup, UnlockBooster, Hardlevel);

/// The layers that screens stand on. The screen table gives their drawing order.
NAMED_ENUM(eUIType, Menu, Popup, AlwaysOnTop, BgBanner);

}  // namespace ZazeVaze
