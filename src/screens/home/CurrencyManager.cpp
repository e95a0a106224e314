/*
 * Keeps the shared instance on the bar shown last and wires the bar's buttons to the shop and the
 * popups. OnShown takes the instance over from whichever bar held it, and OnHidden gives it up.
 */
#include "screens/home/CurrencyManager.h"

#include "engine/ui/Button.h"
#include "presentation/canvas/CanvasManager.h"
#include "screens/offers/CoinSales.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {

void CurrencyManager::OnCreate() {
  // A further bar skips the base's registration while another holds the instance, and takes over
  // in OnShown instead.
  if (!IsInstanceValid()) SceneSingleton::OnCreate();
}

void CurrencyManager::OnShown() { SetInstance(this); }

void CurrencyManager::OnHidden() {
  // A bar clears only its own claim: if a second bar was shown over the first, hiding the first
  // leaves the second registered.
  if (IsInstanceValid() && Instance().Get() == this) SetInstance(nullptr);
}

void CurrencyManager::OnFirstFrame() {
  coinButton->onClick.Add(Bind(&CurrencyManager::ClickCoin));
  heartButton->onClick.Add(Bind(&CurrencyManager::ClickHeart));
  if (diamondButton) diamondButton->onClick.Add(Bind(&CurrencyManager::ClickDiamond));
  if (settingButton) settingButton->onClick.Add(Bind(&CurrencyManager::OpenSettingPopup));
}

void CurrencyManager::ClickCoin() {
  if (CoinSales::OpenShop() == CoinSales::Shop::Popup) return;

  // A popup that carries this bar would hide the page that was asked for.
  if (const Ref<BaseUI> screen = GetNode().GetInParent<BaseUI>(); screen && screen->uiType == eUIType::Popup) {
    screen->Pop();
  }
}

void CurrencyManager::ClickHeart() { CanvasManager::Instance()->PushOrRaise(eUIName::RefillHeart); }

void CurrencyManager::OpenSettingPopup() { CanvasManager::Instance()->PushOrRaise(eUIName::SettingPopup, {true}); }

}  // namespace ZazeVazeSample
