#pragma once

#include <string>
#include <vector>

#include "platform/services/Parameters.h"

// A record's remote value is a JSON object whose members bear the fields' names, which is why they are spelt as
// they are. A member that it lacks is zero, false or empty.

namespace ZazeVaze {

struct ApiInfor {
  bool IsEnableDebug = false;
  bool UseGDPR = false;
  float InterstitialInterval = 0;  ///< The least seconds between two interstitials.
  int AdmobInterstitialInterval = 0;
  float TimeLoading = 0;
  bool AppOpenAfterAds = false;
  int BannerSizeId = 0;
};

struct StoreConfig {
  std::string GooglePlayLinkGame, AppStoreLinkGame;
  bool ForceUpdate = false;
  std::vector<std::string> ListVersion;  ///< The app versions that count as current.
};

struct GameRemote {
  bool NoInternetBlock = false, useAdsIngame = false, ShowMoregameVictory = false, useAppopenFloor = false;
  int BonusDiamondRewardAds = 0;
};

struct SpinConfig {
  int TimeResetSpin = 0;
  std::vector<float> ListPercentageSpin;
  std::vector<int> ListTypeSpinReward, ListTypeSpin, ListValueSpin;
};

struct DailyRewardConfig {
  int dailyCoinDay1 = 0, dailyCoinDay2 = 0, dailyCoinDay3 = 0, dailyCoinDay4 = 0, dailyCoinDay5 = 0, dailyCoinDay6 = 0,
      dailyCoinDay7 = 0;
};

struct SkinConfig {
  std::vector<int> ListTotalSkin, Cost, TypeSkinResource;
};

struct IAPConfig {
  int CoinPackAmount = 0, DiamondPackAmount = 0, CoinAdsAmount = 0, DiamondAdsAmount = 0;
};

struct IAPId {
  std::string RemoveAds, RemoveAdsBundle, Beginner, Great, Epic, GiantPack, MegaPack, ChampionBundlePack, GodBundlePack,
      Coin1000, Coin2600, Coin5500, Coin12000, Coin25000, Coin65000, Coin125000;
};

/// One record of each kind. Its remote key is the name of its type.
struct RemoteRecords {
  ApiInfor apiInfor;
  StoreConfig storeConfig;
  GameRemote gameRemote;
  SpinConfig spinConfig;
  DailyRewardConfig dailyRewardConfig;
  SkinConfig skinConfig;
  IAPConfig iAPConfig;
  IAPId iAPid;

  /// Each record's key and JSON text, in the order above.
  platform::TextPairs ToTexts() const;
  /// Replaces the record of that key, or throws a DataError and leaves it as it was.
  void Parse(const std::string& key, const std::string& text);
};

}  // namespace ZazeVaze
