/*
 * Chooses which shop to open and tells the calling offer which one it was, so that the offer can
 * close or stay. It also gives coin purchases one common report.
 */
#include "screens/offers/CoinSales.h"

#include "presentation/canvas/CanvasManager.h"
#include "screens/home/HomeMenuBase.h"
#include "screens/home/ScrollSnapRect2.h"
#include "services/analytics/TrackingManager.h"

namespace ZazeVazeSample {

using namespace ZazeVaze;

CoinSales::Shop CoinSales::OpenShop() {
  if (HomeMenuBase::IsInstanceValid()) {
    // At home the shop is already a page, so the tab bar turns to it and no popup is pushed.
    HomeMenuBase::Instance()->HomeGroupBtn()->ButtonClick(ScrollSnapRect2::kShopPage);
    return Shop::HomePage;
  }
  CanvasManager::Instance()->PushOrRaise(eUIName::ShopPopup);
  return Shop::Popup;
}

void CoinSales::Report(std::string_view item, int quantity, int price) {
  TrackingManager::Instance()->TrackFirebaseEvent(
      "shop_purchase", {{"item_name", item}, {"quantity", quantity}, {"resource", "coin"}, {"value", price}});
}

}  // namespace ZazeVazeSample
