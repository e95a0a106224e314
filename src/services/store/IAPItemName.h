#pragma once

#include "engine/scene/EnumNames.h"

/// The shop's products. A coin pack gives twice the number in its name.
NAMED_ENUM(IAPItemName, RemoveAds, RemoveAdsBundle, Beginner, Great, Epic, GiantPack, MegaPack, ChampionBundlePack,
           GodBundlePack, Coin1000, Coin2600, Coin5500, Coin12000, Coin25000, Coin65000, Coin125000);
