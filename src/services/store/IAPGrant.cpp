/*
 * Maps each shop product to its payout: whether ads go away, and which items are given in what
 * amounts. Of is a fixed table, with Coins and Bundle building the repeated shapes.
 */
#include "services/store/IAPGrant.h"

namespace {

using ZazeVazeSample::ItemResourceType;

constexpr int kMinute = 60, kHour = 60 * kMinute;

IAPGrant Coins(int coins) { return {false, {{ItemResourceType::Coin, coins}}}; }

// The booster count applies to Erase and Hint each: Beginner's (4'000, 10, 2 * kHour) gives 4'000
// coins, 10 of either booster and 7'200 seconds of UnlimitedHeart.
IAPGrant Bundle(int coins, int boosters, int unlimitedSeconds) {
  using enum ItemResourceType;
  return {false, {{Coin, coins}, {Erase, boosters}, {Hint, boosters}, {UnlimitedHeart, unlimitedSeconds}}};
}

}  // namespace

IAPGrant IAPGrant::Of(IAPItemName product) {
  using enum IAPItemName;
  using enum ItemResourceType;
  // clang-format off
  switch (product) {
    // No items at all, so ending ads is the whole grant.
    case RemoveAds:          return {true, {}};
    case RemoveAdsBundle:    return {true, {{Coin, 1'600}, {Erase, 4}, {Hint, 4}}};
    case Beginner:           return Bundle(4'000, 10, 2 * kHour);
    case Great:              return Bundle(4'000, 5, 30 * kMinute);
    case Epic:               return Bundle(5'000, 10, 30 * kMinute);
    case GiantPack:          return Bundle(11'000, 15, kHour);
    case MegaPack:           return Bundle(24'000, 20, 2 * kHour);
    case ChampionBundlePack: return Bundle(50'000, 100, 50 * kHour);
    case GodBundlePack:      return Bundle(100'000, 150, 100 * kHour);
    case Coin1000:           return Coins(2'000);
    case Coin2600:           return Coins(5'200);
    case Coin5500:           return Coins(11'000);
    case Coin12000:          return Coins(24'000);
    case Coin25000:          return Coins(50'000);
    case Coin65000:          return Coins(130'000);
    case Coin125000:         return Coins(250'000);
  }
  // clang-format on
  return {};
}
