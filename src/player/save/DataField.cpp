#include "player/save/DataField.h"

#include <algorithm>
#include <unordered_set>

#include "player/GameConfig.h"

namespace ZazeVazeSample {
namespace {

// Tallies go up one at a time, and from here no lifetime of play can make one wrap.
constexpr int kMaxTally = 1'000'000'000;

template <class T>
void Limit(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
  value = std::max(min, std::min(value, max));
}

void LimitTallies(std::initializer_list<int*> tallies) {
  for (int* tally : tallies) Limit(*tally, 0, kMaxTally);
}

void DropRepeats(std::vector<int>& ids) {
  std::unordered_set<int> seen;
  std::erase_if(ids, [&](int id) { return !seen.insert(id).second; });
}

}  // namespace

void DataField::BringIntoRange(const GameConfig& config) {
  Limit(CurrentLevel, 1, config.TotalLevel());
  Limit(LevelUnlocked, 1, config.TotalLevel());
  Limit(CurrentHeart, 0, config.MaxHeart());
  Limit(ProgressSkin, 0, config.LevelCuntToSkinProgress());
  Limit(total_coin_earn, 0);
  for (int* amount : {&Coin, &Diamond, &PlayTime}) Limit(*amount, 0);
  for (float* volume : {&MasterVolume, &MusicVolume, &SoundFXVolume}) Limit(*volume, 0, 1);
  for (DateTimeAsTicks* ticks :
       {&DayLogin, &TimeSpin, &TimeToAddHeart, &TimeEndUnlimitedHeart, &_first_launched_time}) {
    Limit(*ticks, 0, DateTime::kMaxTicks);
  }
  LimitTallies({&VictoryCount, &LoseCount, &IAPUser, &rv_count});
  DropRepeats(CatCollected);
  DropRepeats(ListCollectedGift);

  for (auto& [kind, booster] : DictBoosterData) Limit(booster.amount, 0);
  for (auto& [product, purchase] : DictIAP) LimitTallies({&purchase.quantity});
  for (auto& [id, info] : DictLevelPlayInfoData) {
    // A record is stored back under its own id, which would otherwise overwrite another level's.
    info.levelId = id;
    LimitTallies({&info.playCount, &info.victoryCount, &info.loseCount, &info.deadCount, &info.reviveCount,
                  &info.skipCount, &info.replayCount, &info.countBooster});
  }
}

}  // namespace ZazeVazeSample
