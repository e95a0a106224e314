/*
 * Hides the offer on creation if ads are already removed, otherwise on the BuyRemoveAds event.
 */
#include "screens/shop/RemoveAdsOffer.h"

#include "foundation/events/EventDispatcher.h"
#include "services/ads/API.h"

using namespace ZazeVaze;

void RemoveAdsOffer::OnCreate() {
  if (API::Instance()->IsRemoveAds()) return Withdraw();
  RegisterListener(EventID::BuyRemoveAds, Bind(&RemoveAdsOffer::Withdraw));
}
