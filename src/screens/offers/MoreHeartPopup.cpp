/*
 * Shows the wait for the next life and sells lives. CheckDataHeart does the refreshing: once on
 * showing, then at each tick of the shared one-second event until the popup is hidden. An ad
 * brings one life and coins fill up the rest. Both sales announce the new count and close at once,
 * while the close button waits for its animation.
 */
#include "screens/offers/MoreHeartPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/time/DateTimeManager.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/haptics/VibrationManager.h"
#include "screens/offers/CoinSales.h"
#include "services/ads/API.h"

namespace Vellum {

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using AnalyticID::LocationTracking;
using TovixUlts::DateTimeManager;

namespace {

// Zero or less means full: with a maximum of 5, holding 3 gives 2, and holding 6 gives -1. Callers
// therefore test for <= 0 and not for 0.
int MissingLives() { return GameConfig::Instance()->MaxHeart() - GameData::Instance()->CurrentHeart(); }

std::string CountdownTo(DateTime moment) {
  // A life that is due arrives with the next tick, up to a second late.
  const TimeSpan left = std::max(moment - DateTime::Now(), TimeSpan());
  // Hours come from the whole span and do not wrap at a day, so 25 hours reads "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", left.Ticks() / TimeSpan::kTicksPerHour, left.Minutes(), left.Seconds());
}

}  // namespace

void MoreHeartPopup::CheckDataHeart() {
  const GameData& data = *GameData::Instance();
  if (_currHeartTxt) _currHeartTxt->SetText(std::to_string(data.CurrentHeart()));

  const bool full = MissingLives() <= 0;
  adsButton->SetActive(!full);
  coinButton->SetActive(!full);
  _remainingTxt->SetActive(!full);
  _fullTxt->SetActive(full);
  _remainingTxt->SetText(CountdownTo(data.TimeToAddHeart()));
}

void MoreHeartPopup::OnFirstFrame() {
  adsButton->onClick.Add(Bind(&MoreHeartPopup::AdsBuyClick));
  coinButton->onClick.Add(Bind(&MoreHeartPopup::CoinReviveClick));
  closeButton->onClick.Add(Bind(&MoreHeartPopup::CloseClick));
}

void MoreHeartPopup::OnShown() {
  Vibration::VibrationManager::Instance()->Vibrate(Vibration::HapticType::Hard);
  coinTxt->SetText(std::to_string(GameConfig::Instance()->HeartCoinValue()));
  _popupAnimatorController->Play("OpenPopup");
  // Called directly, because the first tick may be up to a second away and the labels would be out
  // of date until then.
  CheckDataHeart();
  DateTimeManager::Instance()->OneSecondUpdateEvent.Add(Bind(&MoreHeartPopup::CheckDataHeart));
}

void MoreHeartPopup::OnHidden() {
  // At quitting, the clock may have gone first.
  if (!DateTimeManager::IsInstanceValid()) return;
  DateTimeManager::Instance()->OneSecondUpdateEvent.Remove(Bind(&MoreHeartPopup::CheckDataHeart));
}

void MoreHeartPopup::AdsBuyClick() {
  API::Instance()->ShowReward(Bind([this](bool rewarded) {
    // Without a reward the popup stays open and no life is added.
    if (!rewarded) return;
    GameData::Instance()->CollectItem({ItemResourceType::Heart, 1}, true, LocationTracking::heart_ads_more_heart_popup,
                                      true, "ads");
    PostEvent(*this, EventID::UpdateHeart);
    Pop();
  }));
}

void MoreHeartPopup::CoinReviveClick() {
  // Counted anew at the tap, since a life may have arrived after the last refresh. If none is
  // missing, nothing is charged and the refresh hides the buttons.
  const int bought = MissingLives();
  if (bought <= 0) return CheckDataHeart();

  GameData& data = *GameData::Instance();
  // A flat price: one missing life costs as much as four.
  const int price = GameConfig::Instance()->HeartCoinValue();
  if (data.Coin() < price) {
    // The home shop page lies beneath this popup, which must close to reveal it. A shop popup
    // covers this one, which stays for the player's return.
    if (CoinSales::OpenShop() == CoinSales::Shop::HomePage) CloseClick();
    return;
  }

  data.SpendItem({ItemResourceType::Coin, price}, true, LocationTracking::revive_heart);
  data.CollectItem({ItemResourceType::Heart, bought}, true, LocationTracking::heart_coin_refill, true, "buy");
  // Uses the count taken before the sale, because MissingLives no longer gives it once the lives
  // are added.
  CoinSales::Report("Heart", bought, price);
  PostEvent(*this, EventID::UpdateHeart);
  PostEvent(*this, EventID::UpdateData);
  Pop();
}

void MoreHeartPopup::CloseClick() { _popupAnimatorController->Play("ClosePopup", Bind(&MoreHeartPopup::Pop)); }

}  // namespace Vellum
