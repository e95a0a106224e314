/*
 * Sells more of one booster, for coins or for a rewarded ad. SetUp stores the type and fills in
 * the picture, text and price, and both sales later work from that stored type, which is None
 * until then. Either sale ends in FinishSale, which announces the change and closes the popup.
 */
#include "screens/offers/MoreBoosterPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "player/GameData.h"
#include "player/items/BoosterInfoCollection.h"
#include "presentation/animator/AnimatorController.h"
#include "screens/offers/CoinSales.h"
#include "services/ads/API.h"

namespace Vellum {

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using AnalyticID::LocationTracking;

namespace {

const ProjectTemplate::BoosterInfo& InfoOf(ItemResourceType booster) {
  return ProjectTemplate::BoosterInfoCollection::Instance().Collection()[booster];
}

}  // namespace

void MoreBoosterPopup::SetUp(ItemResourceType itemResourceType) {
  type = itemResourceType;
  const ProjectTemplate::BoosterInfo& info = InfoOf(type);
  imageItem->sprite = info.Sprite;
  _txtUse->SetText(info.UsingInfo);
  textCostItem->SetText(std::to_string(info.Cost));
}

void MoreBoosterPopup::Pop() {
  // Closing has no animation to wait for, so the base's Pop follows at once.
  _animator->Play("Idle");
  BaseUI::Pop();
}

void MoreBoosterPopup::OnCreate() {
  SingletonUI::OnCreate();
  btnClose->onClick.Add(Bind(&MoreBoosterPopup::Pop));
  btnBuyByCoin->onClick.Add(Bind(&MoreBoosterPopup::GetMoreItemByCoin));
  btnBuyByAds->onClick.Add(Bind(&MoreBoosterPopup::GetMoreItemByAds));
}

void MoreBoosterPopup::OnShown() { _animator->Play("OpenPopup"); }

void MoreBoosterPopup::GetMoreItemByCoin() {
  GameData& data = *GameData::Instance();
  // Looked up in the same table that SetUp shows the price from, so the label and the charge
  // agree.
  const int cost = InfoOf(type).Cost;
  if (data.Coin() < cost) {
    if (CoinSales::OpenShop() == CoinSales::Shop::HomePage) Pop();
    return;
  }

  CoinSales::Report(NameOf(type), coinValue, cost);
  // The cost is for the whole pack: with coinValue at 3, one payment of the cost brings three
  // boosters.
  data.CollectItem({type, coinValue}, true, LocationTracking::booster_coin, true, "buy");
  data.SpendItem({ItemResourceType::Coin, cost}, true, "Buy booster " + std::string(NameOf(type)));
  FinishSale();
}

void MoreBoosterPopup::GetMoreItemByAds() {
  const auto onAnswer = [this](bool rewarded) {
    // Without a reward nothing is granted and the popup stays open, so the player can try again or
    // pay with coins.
    if (!rewarded) return;
    GameData::Instance()->CollectItem({type, adsValue}, true, LocationTracking::ads_more_booster, true, "ads");
    FinishSale();
  };
  API::Instance()->ShowReward(Bind(onAnswer), LocationTracking::ads_more_booster, AnalyticID::KeyAds::none,
                              {{"booster_type", type}});
}

void MoreBoosterPopup::FinishSale() {
  // Both events go out once the data has changed, so that listeners read the new counts.
  PostEvent(*this, EventID::UpdateData);
  PostEvent(*this, EventID::UpdateBooster);
  Pop();
}

}  // namespace Vellum
