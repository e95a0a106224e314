/*
 * Listens for the purchase from being shown until being hidden, and closes the same way for it as
 * for the button: the closing animation plays first, and its callback does the real pop.
 */
#include "screens/shop/RemoveAdsPopup.h"

#include "engine/ui/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "presentation/animator/AnimatorController.h"

using namespace ZazeVaze;

void RemoveAdsPopup::OnShown() {
  _popupAnimatorController->Play("OpenPopup");
  RegisterListener(EventID::BuyRemoveAds, Bind(&RemoveAdsPopup::Pop));
}

void RemoveAdsPopup::OnFirstFrame() { _closeButton->onClick.Add(Bind(&RemoveAdsPopup::Pop)); }

void RemoveAdsPopup::OnHidden() { RemoveListener(EventID::BuyRemoveAds, Bind(&RemoveAdsPopup::Pop)); }

void RemoveAdsPopup::Pop() {
  _popupAnimatorController->Play("ClosePopup", Bind([this] { BaseUI::Pop(); }));
}
