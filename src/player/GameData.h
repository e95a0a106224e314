#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Signal.h"
#include "foundation/analytics/EventParams.h"
#include "foundation/patterns/SceneSingleton.h"
#include "player/DataScene.h"
#include "player/items/CurrencyInfo.h"
#include "player/save/DataField.h"
#include "player/save/SaveGameData.h"

namespace ZazeVazeSample {

/// The player's state. It loads when it is created, and needs a GameConfig and a DateTimeManager in the scene.
class GameData : public ZazeVaze::SceneSingleton<GameData> {
 public:
  /// Where an item came from or went: a placement, or any text.
  struct Location {
    Location(AnalyticID::LocationTracking placement) : text(NameOf(placement)) {}
    Location(std::string given) : text(std::move(given)) {}
    Location(const char* given) : text(given) {}

    std::string text;
  };

  /// For the save layer. The game goes through the properties.
  DataField Data;
  ZazeVazeSample::DataScene DataScene;
  /// The balances that counters show, which lag while a reward is in flight.
  int CoinFake = 0;
  int DiamondFake = 0;

  /// For the analytics hub: an event's name and parameters; a user property's key and value.
  Signal<const std::string&, const EventParams&> eventRaised;
  Signal<const std::string&, const std::string&> userPropertyChanged;

  static bool AllDataLoaded();
  void OnAllDataLoaded();

  // Each key of SAVE_KEYS is a property, as in Music() and SetMusic(false), whose setter saves at once. A collection is
  // handed out live: change it, then give it to its setter. A guarded key has no setter but those further down.
#define GUARDED(name, Type) \
  const Type& name() const { return Data.name; }
#define GUARDED_MOMENT(name, Type) \
  DateTime name() const { return DateTime(Data.name); }
#define VALUE(name, Type)                 \
  Type name() const { return Data.name; } \
  void Set##name(Type value) { Store(eData::name, Data.name, value); }
#define MOMENT(name, Type)   \
  GUARDED_MOMENT(name, Type) \
  void Set##name(DateTime value) { Store(eData::name, Data.name, value.Ticks()); }
#define COLLECTION(name, Type)       \
  GUARDED(name, Type)                \
  Type& name() { return Data.name; } \
  void Set##name(const Type& value) { Store(eData::name, Data.name, value); }
#define PROPERTY(name, Type, initial, kind) kind(name, Type)
  SAVE_KEYS(PROPERTY)
#undef PROPERTY
#undef COLLECTION
#undef MOMENT
#undef VALUE
#undef GUARDED_MOMENT
#undef GUARDED

  /// Keeps to the levels there are, and takes LevelUnlocked along, also downwards.
  void SetCurrentLevel(int level);
  void SetLevelUnlocked(int level);
  int CurrenLanguage() const { return CurrentLanguage(); }
  void SetCurrenLanguage(int language) { SetCurrentLanguage(language); }
  void UnlockLevel(int id);
  void LockLevel(int id);
  bool CheckLevelUnlock(int id) const;

  bool IsUnlimitedHeart() const { return TimeEndUnlimitedHeart() > DateTime::Now(); }
  std::int64_t GetPlayTimeMiniSecond() const { return std::int64_t{PlayTime()} * 1000; }
  static int TargetStarChest() { return 1000; }
  /// Lets the shown balances catch up with the real ones.
  void SetDataFake();

  /// With `setFake` the shown balance moves at once; without, a flight of coins is to move it.
  void CollectItem(CurrencyInfo currencyInfo, bool setFake, const Location& location = "none", bool useTracking = true,
                   std::string_view reason = "none");
  void CollectItems(const std::vector<CurrencyInfo>& items, const Location& location, bool setFake);
  /// The caller sees to it that the player can afford it.
  void SpendItem(CurrencyInfo currencyInfo, bool setFake, const Location& location = "none", bool useTracking = true);

  /// A copy of the level's record, which is created if need be. Change it and give it to SetLevelPlayInfoData.
  LevelPlayInfoData GetLevelPlayInfoData(LevelPlayInfoKey id);
  void SetLevelPlayInfoData(const LevelPlayInfoData& info);

 private:
  void OnCreate() override;

  template <class T>
  static void Store(eData key, T& field, const T& value) {
    field = value;
    ZazeVaze::SaveGameData::SaveData(key, field);
  }

  void CountOneSecond();
  void SetCoin(int coins);
  void SetCurrentHeart(int lives);
  void SetTimeEndUnlimitedHeart(DateTime end);
  void ChangeStock(ItemResourceType kind, std::int64_t change, bool setFake);
  void CollectCoins(int coins, bool setFake);
  void CollectLives(int lives);
  void SpendLives(int lives);
  void ChangeUnlimitedTime(std::int64_t seconds);
  void ChangeBooster(ItemResourceType kind, std::int64_t change);
  void ReportProperty(const std::string& key, std::int64_t value);
};

}  // namespace ZazeVazeSample
