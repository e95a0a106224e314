/*
 * Changes the player's lives, currencies, boosters and level progress, and hands the new values to
 * SaveGameData as it goes. CollectItem and SpendItem choose a path by the kind of item; the
 * helpers behind them set the balance, save it and, for coins and lives, report it through
 * userPropertyChanged, and then eventRaised tells of the deal unless tracking is off. CoinFake and
 * DiamondFake run beside the real balances and are not saved. Loading has to come first:
 * OnAllDataLoaded lines up the shown balances, fills in missing boosters and starts the count of
 * play time. The limits come from GameConfig.
 */
#include "player/GameData.h"

#include <algorithm>

#include "foundation/time/DateTimeManager.h"
#include "player/GameConfig.h"
#include "player/items/BoosterInfoCollection.h"

namespace ZazeVazeSample {

using ZazeVaze::SaveGameData;

namespace {

PerRun<bool> allDataLoaded;

// The change is wide enough for the negative of any amount.
int Changed(int stock, std::int64_t change) { return SaturatingCast<int>(static_cast<double>(stock + change)); }

// The lower bound is applied last, so the result is at least 1 even if the config has no levels.
// With 100 levels, 0 becomes 1 and 150 becomes 100.
int NearestLevel(int level) { return std::max(1, std::min(level, GameConfig::Instance()->TotalLevel())); }

}  // namespace

bool GameData::AllDataLoaded() { return *allDataLoaded; }

void GameData::OnCreate() {
  SceneSingleton::OnCreate();
  SaveGameData::LoadAllData();
}

void GameData::OnAllDataLoaded() {
  SetDataFake();
  *allDataLoaded = true;
  // ChangeBooster refuses a kind that has no record, so a booster that is in the table but not yet
  // in the save gets an empty one here.
  for (const auto& [kind, info] : ProjectTemplate::BoosterInfoCollection::Instance().Collection()) {
    if (!Data.DictBoosterData.ContainsKey(kind)) Data.DictBoosterData.Add(kind, BoosterData());
  }

  // A second GameData loads into the first one again, which must not then count each second twice.
  TovixUlts::SharedSignal& tick = TovixUlts::DateTimeManager::Instance()->OneSecondUpdateEvent;
  tick.Remove(Bind(&GameData::CountOneSecond));
  tick.Add(Bind(&GameData::CountOneSecond));
  Log::Info("All Data Loaded!!!");
}

// Goes through the setter, so the play time is saved at each tick. At the largest int it stays put
// instead of wrapping.
void GameData::CountOneSecond() { SetPlayTime(SaturatingAdd(PlayTime(), 1)); }

void GameData::SetCurrentLevel(int level) {
  Data.CurrentLevel = NearestLevel(level);
  ReportProperty("best_level", level);
  SetLevelUnlocked(level);
  SaveGameData::SaveData(eData::CurrentLevel, Data.CurrentLevel);
}

void GameData::SetLevelUnlocked(int level) { Store(eData::LevelUnlocked, Data.LevelUnlocked, NearestLevel(level)); }

void GameData::UnlockLevel(int id) {
  // Keeps the list free of repeats, and spares a save when nothing changes.
  if (CheckLevelUnlock(id)) return;
  Data.ListLevelUnlockID.push_back(id);
  SaveGameData::SaveData(eData::ListLevelUnlockID, Data.ListLevelUnlockID);
}

void GameData::LockLevel(int id) {
  // Erases every copy of the id; a count of zero means that there is nothing to save.
  if (std::erase(Data.ListLevelUnlockID, id) == 0) return;
  SaveGameData::SaveData(eData::ListLevelUnlockID, Data.ListLevelUnlockID);
}

// Looks only at the levels unlocked one by one through UnlockLevel; LevelUnlocked plays no part.
bool GameData::CheckLevelUnlock(int id) const { return std::ranges::count(Data.ListLevelUnlockID, id) > 0; }

void GameData::SetDataFake() {
  CoinFake = Coin();
  DiamondFake = Diamond();
}

void GameData::CollectItem(CurrencyInfo currencyInfo, bool setFake, const Location& location, bool useTracking,
                           std::string_view reason) {
  const auto [kind, amount] = currencyInfo;
  // Coins also count towards a lifetime total and lives have a limit, so both have their own
  // helpers. Lives have no shown balance, so `setFake` means nothing to them.
  if (kind == ItemResourceType::Coin) {
    CollectCoins(amount, setFake);
  } else if (kind == ItemResourceType::Heart) {
    CollectLives(amount);
  } else {
    ChangeStock(kind, amount, setFake);
  }
  if (!useTracking) return;
  eventRaised.Emit("earn_resource",
                   {{"item_id", kind}, {"value", amount}, {"source", location.text}, {"reason", reason}});
}

void GameData::CollectItems(const std::vector<CurrencyInfo>& items, const Location& location, bool setFake) {
  for (const CurrencyInfo item : items) CollectItem(item, setFake, location);
}

void GameData::SpendItem(CurrencyInfo currencyInfo, bool setFake, const Location& /*location*/, bool useTracking) {
  const auto [kind, amount] = currencyInfo;
  if (kind == ItemResourceType::Heart) {
    SpendLives(amount);
  } else {
    // Coins go straight to ChangeStock here, so spending leaves total_coin_earn as it was.
    ChangeStock(kind, -std::int64_t{amount}, setFake);
  }
  if (useTracking) eventRaised.Emit("spend_resource", {{"item_id", kind}});
}

LevelPlayInfoData GameData::GetLevelPlayInfoData(LevelPlayInfoKey id) {
  // Even a first look at a level writes to the save, as the missing record is stored before it is
  // read back.
  if (!Data.DictLevelPlayInfoData.ContainsKey(id)) SetLevelPlayInfoData({.levelId = id});
  return Data.DictLevelPlayInfoData[id];
}

void GameData::SetLevelPlayInfoData(const LevelPlayInfoData& info) {
  // The record's own levelId is the key, so a copy whose id was changed would replace another
  // level's record.
  Data.DictLevelPlayInfoData.SetElementAtKey(info.levelId, info);
  SaveGameData::SaveData(eData::DictLevelPlayInfoData, Data.DictLevelPlayInfoData);
}

void GameData::SetCoin(int coins) {
  Store(eData::Coin, Data.Coin, coins);
  ReportProperty("current_coin", coins);
}

void GameData::SetCurrentHeart(int lives) {
  Store(eData::CurrentHeart, Data.CurrentHeart, lives);
  ReportProperty("current_ticket", lives);
}

void GameData::SetTimeEndUnlimitedHeart(DateTime end) {
  Store(eData::TimeEndUnlimitedHeart, Data.TimeEndUnlimitedHeart, end.Ticks());
}

// A negative change spends. The shown balance moves by the same change and is not copied from the
// real one, so that a reward in flight stays outstanding: with 100 coins, collecting 50 without
// `setFake` gives 150 real and 100 shown, and spending 30 with it gives 120 and 70, still 50
// apart.
void GameData::ChangeStock(ItemResourceType kind, std::int64_t change, bool setFake) {
  switch (kind) {
    case ItemResourceType::Coin:
      SetCoin(Changed(Coin(), change));
      if (setFake) CoinFake = Changed(CoinFake, change);
      break;
    case ItemResourceType::Diamond:
      Store(eData::Diamond, Data.Diamond, Changed(Diamond(), change));
      if (setFake) DiamondFake = Changed(DiamondFake, change);
      break;
    case ItemResourceType::UnlimitedHeart:
      ChangeUnlimitedTime(change);
      break;
    default:
      ChangeBooster(kind, change);
  }
}

void GameData::CollectCoins(int coins, bool setFake) {
  Settotal_coin_earn(SaturatingAdd(total_coin_earn(), coins));
  ChangeStock(ItemResourceType::Coin, coins, setFake);
  ReportProperty("total_coin_earn", total_coin_earn());
}

void GameData::CollectLives(int lives) {
  const int most = GameConfig::Instance()->MaxHeart();
  SetCurrentHeart(SaturatingAdd(CurrentHeart(), lives));
  // Adds first and cuts back after: 4 lives and 3 more make 7, which a limit of 5 turns into 5.
  if (CurrentHeart() >= most) SetCurrentHeart(most);
}

void GameData::SpendLives(int lives) {
  if (IsUnlimitedHeart()) return;
  const GameConfig& config = *GameConfig::Instance();
  // Only a loss from full stock starts the wait for the next life. With a limit of 5, going from 5
  // to 4 sets the time, and going from 4 to 3 leaves the running wait alone. It must be checked
  // before the lives are taken.
  if (CurrentHeart() >= config.MaxHeart()) SetTimeToAddHeart(DateTime::Now().AddSeconds(config.SecondsBetweenHearts()));

  SetCurrentHeart(SaturatingSubtract(CurrentHeart(), lives));
  if (CurrentHeart() >= 0) return;
  SetCurrentHeart(0);
  Log::Error("CHECK");
}

void GameData::ChangeUnlimitedTime(std::int64_t seconds) {
  // An end that has passed is first moved up to now, or the new time would be partly used up
  // already. With 300 seconds left, 900 more make 1200; after the end, they make 900 from now.
  if (const DateTime now = DateTime::Now(); TimeEndUnlimitedHeart() < now) SetTimeEndUnlimitedHeart(now);
  SetTimeEndUnlimitedHeart(TimeEndUnlimitedHeart() + TimeSpan(seconds * TimeSpan::kTicksPerSecond));
}

void GameData::ChangeBooster(ItemResourceType kind, std::int64_t change) {
  // Points into the dictionary, so the amount changes in place before the whole dictionary is
  // saved.
  BoosterData* const booster = Data.DictBoosterData.TryGetValue(kind);
  if (!booster) return Log::Error("Item not implement");
  booster->amount = Changed(booster->amount, change);
  SaveGameData::SaveData(eData::DictBoosterData, Data.DictBoosterData);
}

void GameData::ReportProperty(const std::string& key, std::int64_t value) {
  userPropertyChanged.Emit(key, std::to_string(value));
}

}  // namespace ZazeVazeSample
