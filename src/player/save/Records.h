#pragma once

#include <string>

#include "foundation/analytics/AnalyticID.h"
#include "foundation/collections/Dict.h"
#include "player/items/ItemResourceType.h"

// The records inside the saved maps. Their members' names and order are part of the save format.
namespace ZazeVazeSample {

struct BoosterData {
  int amount = 1;
  bool unlocked = false;  ///< The player was shown that it is unlocked.

  static BoosterData Read(const JsonView& json);
  bool operator==(const BoosterData&) const = default;
};

struct LevelPlayInfoKey {
  int level = 0;
  AnalyticID::GameModeName gameMode = AnalyticID::GameModeName::none;

  static LevelPlayInfoKey Read(const JsonView& json);
  std::string ToString() const;
  bool operator==(const LevelPlayInfoKey&) const = default;
};

/// How the player has fared on one level.
struct LevelPlayInfoData {
  LevelPlayInfoKey levelId;
  int playCount = 0;
  int victoryCount = 0;
  int loseCount = 0;
  int deadCount = 0;
  int reviveCount = 0;
  int skipCount = 0;
  int replayCount = 0;
  int score = 0;
  int countBooster = 0;

  static LevelPlayInfoData Read(const JsonView& json);
  bool operator==(const LevelPlayInfoData&) const = default;
};

/// How often a store product was bought.
struct IAPData {
  std::string id;
  int quantity = 0;

  static IAPData Read(const JsonView& json);
  bool operator==(const IAPData&) const = default;
};

struct SkinAdsProgress {
  int id = 0;
  int currentProgress = 0;
};

using BoosterDict = ZazeVaze::Dict<ItemResourceType, BoosterData>;
using LevelPlayInfoDict = ZazeVaze::Dict<LevelPlayInfoKey, LevelPlayInfoData>;
using IAPDict = ZazeVaze::Dict<std::string, IAPData>;

std::string ToJson(const BoosterData& booster);
std::string ToJson(const LevelPlayInfoKey& key);
std::string ToJson(const LevelPlayInfoData& info);
std::string ToJson(const IAPData& purchase);

}  // namespace ZazeVazeSample
