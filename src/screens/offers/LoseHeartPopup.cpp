/*
 * Offers a revive for coins or for a rewarded ad, and passes either one to the gameplay menu
 * before closing. The three buttons act only while the game has not ended, so a late tap neither
 * charges nor revives. Refusing does not close the offer: it opens a confirmation that carries the
 * GiveUp step.
 */
#include "screens/offers/LoseHeartPopup.h"

#include "engine/ui/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/menu/GameplayMenu.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/skeletal/SpineUtils.h"
#include "screens/offers/CoinSales.h"
#include "screens/popups/StepGo.h"
#include "services/ads/API.h"

namespace ProjectTemplate {

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using AnalyticID::LocationTracking;

namespace {

constexpr int kReportedHearts = 2;

bool AwaitsRevive() { return !GameManager::Instance()->HasEnded(); }

}  // namespace

void LoseHeartPopup::Pop() {
  // The base's Pop runs only when the closing animation ends. The revive paths call BaseUI::Pop
  // directly, so there the popup goes without it.
  _animator->Play("close", Bind([this] { BaseUI::Pop(); }));
}

void LoseHeartPopup::OnCreate() {
  SingletonUI::OnCreate();
  _btnReviveCoin->onClick.Add(Bind(&LoseHeartPopup::ReviveByCoin));
  _btnRevive->onClick.Add(Bind(&LoseHeartPopup::ReviveByAds));
  _btnClose->onClick.Add(Bind(&LoseHeartPopup::Refuse));
}

void LoseHeartPopup::OnShown() {
  _animator->Play("open");
  _heartSpine->SetAnimation("Break", false, 1, Bind([this] { _heartSpine->SetAnimation("Break_Idle", false); }));
}

void LoseHeartPopup::ReviveByCoin() {
  if (!AwaitsRevive()) return;
  GameData& data = *GameData::Instance();
  // Exactly 500 coins are enough, while 499 lead to the shop with nothing spent.
  if (data.Coin() < kPrice) {
    CoinSales::OpenShop();
    return;
  }

  data.SpendItem({ItemResourceType::Coin, kPrice}, true, LocationTracking::revive_popup);
  GameplayMenu::Instance()->Revive(false, kPrice);
  CoinSales::Report("HeartGamePlay", kReportedHearts, kPrice);
  // Posted after the payment, so that listeners read the new balance.
  PostEvent(*this, EventID::UpdateData);
  BaseUI::Pop();
}

void LoseHeartPopup::ReviveByAds() {
  if (!AwaitsRevive()) return;
  const auto onAnswer = [this](bool rewarded) {
    // The game may have ended while the ad was running, so the state is checked again when the
    // answer arrives.
    if (!rewarded || !AwaitsRevive()) return;
    GameplayMenu::Instance()->Revive(true, 1);
    BaseUI::Pop();
  };
  API::Instance()->ShowReward(Bind(onAnswer), LocationTracking::revive_popup);
}

void LoseHeartPopup::Refuse() {
  if (AwaitsRevive()) CanvasManager::Instance()->PushOrRaise(eUIName::AreYouSurePopup, {StepGo::GiveUp});
}

}  // namespace ProjectTemplate
