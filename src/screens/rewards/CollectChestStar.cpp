/*
 * Plays a reward scene in steps that are chained by callbacks. Show stores the list and fills
 * cells that stay hidden; OpenGift or OpenChest then drops a box, and the box's ShowParticle event
 * throws the cells out to their slots and brings in the buttons. The list must therefore be in
 * place before the box bursts. Both buttons end in Pop, which reports whether the rewards were
 * doubled and closes.
 */
#include "screens/rewards/CollectChestStar.h"

#include <array>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/routines/CoroutineUtils.h"
#include "foundation/scene/CanvasPositioningExtensions.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/skeletal/SpineUtils.h"
#include "screens/home/HomeMenuBase.h"
#include "screens/rewards/ItemClaimUI.h"
#include "services/ads/API.h"

using namespace TovixUlts;
using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace Vellum::UI {
namespace {

constexpr float kBeat = 0.5F;
constexpr float kNoMix = 0, kDefaultMix = -1;

void Grow(const Button& button) {
  button.SetActive(true);
  button.GetNode().SetScale(0);
  Tween::Scale(button.GetNode(), 1, 0.25F).SetEase(Ease::OutBack);
}

}  // namespace

void CollectChestStar::OnCreate() {
  _btnContinue->onClick.Add(Bind(&CollectChestStar::Continue));
  _btnX2->onClick.Add(Bind(&CollectChestStar::Double));
  for (const auto& [name, box] : _dictSpineChest) {
    box->SetAnimationStateEvent(Bind(&CollectChestStar::OnBoxEvent), true);
  }
}

void CollectChestStar::OnShown() {
  // The same screen can be shown again, and a _closing left over from the last time would make Pop
  // return at once.
  _isX2 = _closing = false;
  _btnContinue->SetActive(false);
  _btnX2->SetActive(false);
  _animatorController->Play("open");
  HideBoxes();
}

void CollectChestStar::HideBoxes() {
  for (const auto& [name, box] : _dictSpineChest) box->SetActive(false);
}

void CollectChestStar::Show(std::vector<CurrencyInfo> listClaim, LocationTracking locationTracking,
                            Callback<bool> actionPop) {
  _actionPop = std::move(actionPop);
  _locationTracking = locationTracking;
  _listClaim = std::move(listClaim);
  const std::size_t count = _listClaim.size();

  _rows->SetScale(count > 3 ? 0.95F : 1.0F);
  // The pool only grows: after a list of five, a list of three reuses the first three cells and
  // the other two stay hidden.
  while (_listItemIns.size() < count) {
    _listItemIns.emplace_back(_parentItem->Instantiate<ItemClaimUI>(_itemClaimUIPref, "Reward"));
  }
  // Filled cells stay out of sight too, until OnBoxEvent switches them on.
  for (const auto& cell : _listItemIns) cell->SetActive(false);
  for (std::size_t i = 0; i < count; ++i) _listItemIns[i]->SetData(_listClaim[i]);
  for (std::size_t i = 0; i < _listRowObjects.size(); ++i) _listRowObjects[i]->SetActive(i <= count);
  for (std::size_t i = 0; i < _listItemObjects.size(); ++i) _listItemObjects[i]->SetActive(i < count);
  HideBoxes();
}

// The box is chosen at once but appears half a second later. It is switched on just before `play`,
// so its fall is seen from the start.
void CollectChestStar::DropBox(std::string name, Action play) {
  _spineChestName = std::move(name);
  SetSpine();
  CoroutineUtils::DelayedCall(*this, kBeat, Bind([this, play] {
    _spineChest->SetActive(true);
    play();
  }));
}

// Built back to front, since each callback captures the one that follows it: fall, then idle, then
// 0.2 seconds later the opening.
void CollectChestStar::OpenGift() {
  const auto open = Bind([this] { _spineChest->SetAnimation("GiftBox_open", false); });
  const auto rest = Bind([this, open] {
    _spineChest->SetAnimation("GiftBox_idle", true);
    CoroutineUtils::DelayedCall(*this, 0.2F, open);
  });
  DropBox("Gift", Bind([this, rest] { _spineChest->SetAnimation("GiftBox_fall", false, 1, rest, {}, kNoMix); }));
}

void CollectChestStar::OpenChest() {
  DropBox("Chest", Bind([this] { PlayChest(0); }));
}

// Each animation's end calls this again with the next step. Steps 0 to 4 play once; step 5 equals
// the array's size and loops the open idle, which ends the chain.
void CollectChestStar::PlayChest(std::size_t step) {
  constexpr std::array kSteps{"fall_anim", "idle1_anim", "idle2_anim", "idle3_anim", "open2_anim"};
  if (step == kSteps.size()) return _spineChest->SetAnimation("open_idle_anim", true);
  // A chest that has served before must not be seen closing as it falls.
  const float mix = step == 0 ? kNoMix : kDefaultMix;
  _spineChest->SetAnimation(kSteps.at(step), false, 1, Bind([this, step] { PlayChest(step + 1); }), {}, mix);
}

// The skins are numbered the other way round: rank 0 wears skin "3" and rank 3 wears skin "0".
void CollectChestStar::SetRankChest(int rank) { _dictSpineChest["Chest"]->SetSkin({std::to_string(3 - rank)}); }

void CollectChestStar::OnBoxEvent(const TrackEntry& /*entry*/, const SkeletonEvent& event) {
  if (event.name != "ShowParticle") return;
  StartRoutine(OfferButtons());
  for (std::size_t i = 0; i < _listClaim.size(); ++i) {
    Node& cell = _listItemIns[i]->GetNode();
    cell.SetActive(true);
    cell.SetPosition(Ults::CanvasPositioningExtensions::GetRandomWorldPositionInside(*_rectPos));
    cell.SetScale(0);
    Tween::Scale(cell, 1, kBeat);
    // LocalMove works in the space of the cells' parent, so the slot's world position is converted
    // first. A list longer than _listItemObjects would make at() throw.
    Tween::LocalMove(cell, _parentItem->WorldToLocal(_listItemObjects.at(i)->Position()), kBeat);
  }
}

// The offer to double comes half a second after the burst, and the way out only half a second
// after that.
Routine CollectChestStar::OfferButtons() {
  co_await Seconds(kBeat);
  Grow(*_btnX2);
  co_await Seconds(kBeat);
  Grow(*_btnContinue);
}

void CollectChestStar::Continue() {
  // While an ad is pending the screen has to stay, because its answer may still grant the rewards
  // and close it.
  if (!_awaitingAd) Pop();
}

void CollectChestStar::Double() {
  if (_awaitingAd || _closing) return;
  _awaitingAd = true;
  const auto answer = Bind([this](bool earned) {
    _awaitingAd = false;
    if (earned) GrantAgain();
  });
  API::Instance()->ShowReward(answer, LocationTracking::x2_chest);
}

void CollectChestStar::GrantAgain() {
  _isX2 = true;
  GameData& player = *GameData::Instance();
  for (const auto& [kind, amount] : _listClaim) {
    // ItemClaimUI::SetData counted the first lot when the cells were filled. No cell is filled for
    // the second lot, so its coins are added here.
    if (kind == ItemResourceType::Coin) player.DataScene.CoinValue += amount;
  }
  player.CollectItems(_listClaim, fmt::format("{}_x2", NameOf(_locationTracking)), false);
  Pop();
}

void CollectChestStar::Pop() {
  // Only the first call gets through, so `actionPop` is told once even if a button is pressed
  // again during the closing animation.
  if (std::exchange(_closing, true)) return;
  _actionPop(_isX2);
  if (HomeMenuBase::IsInstanceValid() && HomeMenuBase::Instance()->IsShown()) HomeMenuBase::Instance()->ShowCoinAnim();
  _animatorController->Play("close", Bind([this] { BaseUI::Pop(); }), kNoMix);
  PostEvent(*this, EventID::UpdateDataSmooth);
}

}  // namespace Vellum::UI
