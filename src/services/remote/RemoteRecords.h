#pragma once

#include <string>
#include <vector>

#include "platform/services/Parameters.h"

// A record's remote value is a JSON object whose members bear the fields' names, which is why they are spelt as
// they are. A member that it lacks is zero, false or empty. Keys and fields are added in tools/remote/keys.json.

namespace ZazeVaze {

// Generated: records.
struct ApiInfor {
  bool IsEnableDebug = false;
  bool UseGDPR = false;
  /// The least seconds between two interstitials.
  float InterstitialInterval = 0;
  int AdmobInterstitialInterval = 0;
  float TimeLoading = 0;
  bool AppOpenAfterAds = false;
  int BannerSizeId = 0;
};

struct StoreConfig {
  std::string GooglePlayLinkGame;
  std::string AppStoreLinkGame;
  bool ForceUpdate = false;
  /// The app versions that count as current.
  std::vector<std::string> ListVersion;
};

struct GameRemote {
  bool NoInternetBlock = false;
  bool useAdsIngame = false;
  bool ShowMoregameVictory = false;
  bool useAppopenFloor = false;
  int BonusDiamondRewardAds = 0;
};

struct SpinConfig {
  int TimeResetSpin = 0;
  std::vector<float> ListPercentageSpin;
  std::vector<int> ListTypeSpinReward;
  std::vector<int> ListTypeSpin;
  std::vector<int> ListValueSpin;
};

struct DailyRewardConfig {
  int dailyCoinDay1 = 0;
  int dailyCoinDay2 = 0;
  int dailyCoinDay3 = 0;
  int dailyCoinDay4 = 0;
  int dailyCoinDay5 = 0;
  int dailyCoinDay6 = 0;
  int dailyCoinDay7 = 0;
};

struct SkinConfig {
  std::vector<int> ListTotalSkin;
  std::vector<int> Cost;
  std::vector<int> TypeSkinResource;
};

struct IAPConfig {
  int CoinPackAmount = 0;
  int DiamondPackAmount = 0;
  int CoinAdsAmount = 0;
  int DiamondAdsAmount = 0;
};

struct IAPId {
  std::string RemoveAds;
  std::string RemoveAdsBundle;
  std::string Beginner;
  std::string Great;
  std::string Epic;
  std::string GiantPack;
  std::string MegaPack;
  std::string ChampionBundlePack;
  std::string GodBundlePack;
  std::string Coin1000;
  std::string Coin2600;
  std::string Coin5500;
  std::string Coin12000;
  std::string Coin25000;
  std::string Coin65000;
  std::string Coin125000;
};
// End of the generated lines.

/// One record of each kind. Its remote key is the name of its type.
struct RemoteRecords {
  // Generated: record fields.
  ApiInfor apiInfor;
  StoreConfig storeConfig;
  GameRemote gameRemote;
  SpinConfig spinConfig;
  DailyRewardConfig dailyRewardConfig;
  SkinConfig skinConfig;
  IAPConfig iAPConfig;
  IAPId iAPid;
  // End of the generated lines.

  /// Each record's key and JSON text, in the order above.
  platform::TextPairs ToTexts() const;
  /// Replaces the record of that key, or throws a DataError and leaves it as it was.
  void Parse(const std::string& key, const std::string& text);
};

}  // namespace ZazeVaze
