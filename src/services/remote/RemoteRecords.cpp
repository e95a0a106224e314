/*
 * Turns the configuration records into JSON texts and back. ForEachField and ForEachRecord list
 * the names and members once, and both directions run over these lists with their own visitor:
 * ToTexts writes each field and Parse reads it. A field or record left out of its list would
 * therefore be neither written as a default nor read from a remote value.
 */
#include "services/remote/RemoteRecords.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonView.h"

namespace ZazeVaze {
namespace {

// Generated: visitors.
void ForEachField(ApiInfor& record, auto visit) {
  // The string is the JSON member's name for writing and reading alike, so changing one makes
  // remote values under the old name go unread.
  visit("IsEnableDebug", record.IsEnableDebug);
  visit("UseGDPR", record.UseGDPR);
  visit("InterstitialInterval", record.InterstitialInterval);
  visit("AdmobInterstitialInterval", record.AdmobInterstitialInterval);
  visit("TimeLoading", record.TimeLoading);
  visit("AppOpenAfterAds", record.AppOpenAfterAds);
  visit("BannerSizeId", record.BannerSizeId);
}

void ForEachField(StoreConfig& record, auto visit) {
  visit("GooglePlayLinkGame", record.GooglePlayLinkGame);
  visit("AppStoreLinkGame", record.AppStoreLinkGame);
  visit("ForceUpdate", record.ForceUpdate);
  visit("ListVersion", record.ListVersion);
}

void ForEachField(GameRemote& record, auto visit) {
  visit("NoInternetBlock", record.NoInternetBlock);
  visit("useAdsIngame", record.useAdsIngame);
  visit("ShowMoregameVictory", record.ShowMoregameVictory);
  visit("useAppopenFloor", record.useAppopenFloor);
  visit("BonusDiamondRewardAds", record.BonusDiamondRewardAds);
}

void ForEachField(SpinConfig& record, auto visit) {
  visit("TimeResetSpin", record.TimeResetSpin);
  visit("ListPercentageSpin", record.ListPercentageSpin);
  visit("ListTypeSpinReward", record.ListTypeSpinReward);
  visit("ListTypeSpin", record.ListTypeSpin);
  visit("ListValueSpin", record.ListValueSpin);
}

void ForEachField(DailyRewardConfig& record, auto visit) {
  visit("dailyCoinDay1", record.dailyCoinDay1);
  visit("dailyCoinDay2", record.dailyCoinDay2);
  visit("dailyCoinDay3", record.dailyCoinDay3);
  visit("dailyCoinDay4", record.dailyCoinDay4);
  visit("dailyCoinDay5", record.dailyCoinDay5);
  visit("dailyCoinDay6", record.dailyCoinDay6);
  visit("dailyCoinDay7", record.dailyCoinDay7);
}

void ForEachField(SkinConfig& record, auto visit) {
  visit("ListTotalSkin", record.ListTotalSkin);
  visit("Cost", record.Cost);
  visit("TypeSkinResource", record.TypeSkinResource);
}

void ForEachField(IAPConfig& record, auto visit) {
  visit("CoinPackAmount", record.CoinPackAmount);
  visit("DiamondPackAmount", record.DiamondPackAmount);
  visit("CoinAdsAmount", record.CoinAdsAmount);
  visit("DiamondAdsAmount", record.DiamondAdsAmount);
}

void ForEachField(IAPId& record, auto visit) {
  visit("RemoveAds", record.RemoveAds);
  visit("RemoveAdsBundle", record.RemoveAdsBundle);
  visit("Beginner", record.Beginner);
  visit("Great", record.Great);
  visit("Epic", record.Epic);
  visit("GiantPack", record.GiantPack);
  visit("MegaPack", record.MegaPack);
  visit("ChampionBundlePack", record.ChampionBundlePack);
  visit("GodBundlePack", record.GodBundlePack);
  visit("Coin1000", record.Coin1000);
  visit("Coin2600", record.Coin2600);
  visit("Coin5500", record.Coin5500);
  visit("Coin12000", record.Coin12000);
  visit("Coin25000", record.Coin25000);
  visit("Coin65000", record.Coin65000);
  visit("Coin125000", record.Coin125000);
}

// Takes records as auto& so that one list serves both the const ToTexts and the changing Parse.
// Its order is the order of the texts, which CopyDefaultValue indexes.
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
// End of the generated lines.

}  // namespace

platform::TextPairs RemoteRecords::ToTexts() const {
  platform::TextPairs texts;
  // Each record comes by value because ForEachField wants a non-const reference and this object is
  // const. ordered_json keeps the members in field order, where plain json would sort them by
  // name.
  ForEachRecord(*this, [&](const char* key, auto record) {
    nlohmann::ordered_json json;
    ForEachField(record, [&](const char* name, const auto& field) { json[name] = field; });
    texts.emplace_back(key, json.dump());
  });
  return texts;
}

void RemoteRecords::Parse(const std::string& key, const std::string& text) {
  const JsonView json = JsonView::Parse(text, key);
  // Checked before any record is touched; an array or a bare number is refused even when the key
  // matches no record.
  if (!json.IsObject()) json.Fail("expected an object");
  ForEachRecord(*this, [&]<class Record>(const char* ownKey, Record& record) {
    if (key != ownKey) return;
    // Reading starts from a blank record, not the current one, so a text of
    // {"InterstitialInterval": 30} gives an ApiInfor with 30 there and TimeLoading back at 0. The
    // move comes last, so a read that throws leaves the old record intact.
    Record parsed;
    ForEachField(parsed, [&](const char* name, auto& field) { field = json[name].Or(field); });
    record = std::move(parsed);
  });
}

}  // namespace ZazeVaze
