/*
 * Closes itself once ads are removed: on the first frame if that was already so, or on the
 * BuyRemoveAds event while shown. The close button itself only opens the offer, and the strip
 * stays until the purchase.
 */
#include "screens/home/BgBanner.h"

#include "engine/ui/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "presentation/canvas/CanvasManager.h"
#include "services/ads/API.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {

void BgBanner::OnCreate() {
  SingletonUI::OnCreate();
  _btnClose->onClick.Add(Bind([] { CanvasManager::Instance()->PushOrRaise(eUIName::RemoveAdsPopup); }));
}

void BgBanner::OnShown() { RegisterListener(EventID::BuyRemoveAds, Bind(&BgBanner::Pop)); }

void BgBanner::OnFirstFrame() {
  if (API::Instance()->IsRemoveAds()) Pop();
}

void BgBanner::OnHidden() { RemoveListener(EventID::BuyRemoveAds, Bind(&BgBanner::Pop)); }

}  // namespace ZazeVazeSample
