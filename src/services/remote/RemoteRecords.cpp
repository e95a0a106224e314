#include "services/remote/RemoteRecords.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonView.h"

namespace ZazeVaze {
namespace {

// These lists are all that a new field or record needs: its default text and its reader are made from them.
#define FIELD(name) visit(#name, record.name)

// clang-format off
void ForEachField(ApiInfor& record, auto visit) {
  FIELD(IsEnableDebug), FIELD(UseGDPR), FIELD(InterstitialInterval), FIELD(AdmobInterstitialInterval),
  FIELD(TimeLoading), FIELD(AppOpenAfterAds), FIELD(BannerSizeId);
}

void ForEachField(StoreConfig& record, auto visit) {
  FIELD(GooglePlayLinkGame), FIELD(AppStoreLinkGame), FIELD(ForceUpdate), FIELD(ListVersion);
}

void ForEachField(GameRemote& record, auto visit) {
  FIELD(NoInternetBlock), FIELD(useAdsIngame), FIELD(ShowMoregameVictory), FIELD(useAppopenFloor),
  FIELD(BonusDiamondRewardAds);
}

void ForEachField(SpinConfig& record, auto visit) {
  FIELD(TimeResetSpin), FIELD(ListPercentageSpin), FIELD(ListTypeSpinReward), FIELD(ListTypeSpin), FIELD(ListValueSpin);
}

void ForEachField(DailyRewardConfig& record, auto visit) {
  FIELD(dailyCoinDay1), FIELD(dailyCoinDay2), FIELD(dailyCoinDay3), FIELD(dailyCoinDay4), FIELD(dailyCoinDay5),
  FIELD(dailyCoinDay6), FIELD(dailyCoinDay7);
}

void ForEachField(SkinConfig& record, auto visit) {
  FIELD(ListTotalSkin), FIELD(Cost), FIELD(TypeSkinResource);
}

void ForEachField(IAPConfig& record, auto visit) {
  FIELD(CoinPackAmount), FIELD(DiamondPackAmount), FIELD(CoinAdsAmount), FIELD(DiamondAdsAmount);
}

void ForEachField(IAPId& record, auto visit) {
  FIELD(RemoveAds), FIELD(RemoveAdsBundle), FIELD(Beginner), FIELD(Great), FIELD(Epic), FIELD(GiantPack),
  FIELD(MegaPack), FIELD(ChampionBundlePack), FIELD(GodBundlePack), FIELD(Coin1000), FIELD(Coin2600), FIELD(Coin5500),
  FIELD(Coin12000), FIELD(Coin25000), FIELD(Coin65000), FIELD(Coin125000);
}
// clang-format on

#undef FIELD

void ForEachRecord(auto& records, auto visit) {
  visit("ApiInfor", records.apiInfor);
  visit("StoreConfig", records.storeConfig);
  visit("GameRemote", records.gameRemote);
  visit("SpinConfig", records.spinConfig);
  visit("DailyRewardConfig", records.dailyRewardConfig);
  visit("SkinConfig", records.skinConfig);
  visit("IAPConfig", records.iAPConfig);
  visit("IAPId", records.iAPid);
}

}  // namespace

platform::TextPairs RemoteRecords::ToTexts() const {
  platform::TextPairs texts;
  ForEachRecord(*this, [&](const char* key, auto record) {
    nlohmann::ordered_json json;
    ForEachField(record, [&](const char* name, const auto& field) { json[name] = field; });
    texts.emplace_back(key, json.dump());
  });
  return texts;
}

void RemoteRecords::Parse(const std::string& key, const std::string& text) {
  const JsonView json = JsonView::Parse(text, key);
  if (!json.IsObject()) json.Fail("expected an object");
  ForEachRecord(*this, [&]<class Record>(const char* ownKey, Record& record) {
    if (key != ownKey) return;
    Record parsed;
    ForEachField(parsed, [&](const char* name, auto& field) { field = json[name].Or(field); });
    record = std::move(parsed);
  });
}

}  // namespace ZazeVaze
