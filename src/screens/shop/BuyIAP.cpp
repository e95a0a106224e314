/*
 * Keeps a placeholder on the buy button until the store is initialized, then replaces it with the
 * store's price. The wait is a routine that OnShown starts again if it was cut short.
 */
#include "screens/shop/BuyIAP.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/analytics/ScreenAnalytics.h"
#include "services/store/IAPManager.h"

using namespace ZazeVaze;

void BuyIAP::OnShown() {
  LoadIAPReward();
  // Being switched off ends the wait for the store.
  if (_awaitsPrice && !_priceRoutine.IsRunning()) _priceRoutine = StartRoutine(LoadPriceRoutine());
}

void BuyIAP::OnFirstFrame() {
  SetTextPrice("Error");
  _awaitsPrice = true;
  _priceRoutine = StartRoutine(LoadPriceRoutine());
  if (button) button->onClick.Add(Bind(&BuyIAP::ClickBuy));
}

void BuyIAP::ClickBuy() {
  // Without a button, or a tracker on it, the purchase is reported under the shop.
  const Ref<ScreenAnalytics> tracker = button ? button->GetNode().Get<ScreenAnalytics>() : nullptr;
  IAPManager::Instance()->BuyProductID(itemType, NameOf(tracker ? tracker->ScreenID() : AnalyticID::ScreenID::shop));
}

Routine BuyIAP::LoadPriceRoutine() {
  while (NeedGotIAPInited() && !IAPManager::Instance()->IsInitialized()) co_await NextFrame;
  // Cleared only after the wait, so OnShown can tell an interrupted wait from a finished one.
  _awaitsPrice = false;
  OnLoadedPrice(GetPrice());
}

std::string BuyIAP::GetPrice() const { return IAPManager::Instance()->GetProducePriceFromStore(itemType); }

void BuyIAP::SetTextPrice(const std::string& price) {
  if (priceText) priceText->SetText(price);
  if (priceTextmesh) priceTextmesh->SetText(price);
}
