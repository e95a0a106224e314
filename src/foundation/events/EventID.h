#pragma once

#include "engine/scene/EnumNames.h"

namespace ZazeVazeSample {

/// What can be posted on the event bus. These carry arguments: BannerShowing (bool shown), ShowToast (texts),
/// ShowSpendItemUI (ItemResourceType, text, bool spend) and DoneOneSeat (int ID of the cat).
NAMED_ENUM(EventID, UpdateData, BuyRemoveAds, BannerShowing, PauseGame, ContinueGame, PlayerRevive, ChangeCamera,
           Slomotion, ResetTime, UpdateCanvas, ShowToast, ShowSpendItemUI, Mute, Unmute, SafeAreaChange, CheckLanguage,
           DoneOneSeat, UpdateHeart, UpdateBooster, UpdateDataSmooth);

}  // namespace ZazeVazeSample
