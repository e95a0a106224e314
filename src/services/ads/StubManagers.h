#pragma once

#include "foundation/patterns/SceneSingleton.h"
#include "services/ads/AdsManager.h"

// The slots of networks that the game has no library for. They never have an ad.
namespace ZazeVaze {

class AdmobManager : public AdsManager {
 public:
  ZazeVaze::MediationType MediationType() const override { return ZazeVaze::MediationType::Admob; }
};

class IronScrManager : public AdsManager {
 public:
  ZazeVaze::MediationType MediationType() const override { return ZazeVaze::MediationType::IronSource; }
};

class AdvertyManager : public Component {};

class NativeAdsAdmod : public SceneSingleton<NativeAdsAdmod> {};

}  // namespace ZazeVaze
