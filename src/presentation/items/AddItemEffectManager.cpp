/*
 * Launches pooled icons or sprites along curved paths and raises the displayed balance as each one
 * lands. The ShowItems calls build a Route, whose coroutine spaces out the launches; every launch
 * ends in the Action made by Landing. UI flights run in real time and world sprites in game time.
 * StopAll ends the coroutines but leaves launched tweens alone. Spending is shown separately, on
 * request or through an event.
 */
#include "presentation/items/AddItemEffectManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/Random.h"
#include "engine/ui/Canvas.h"
#include "foundation/LayerName.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/math/Saturating.h"
#include "player/GameData.h"
#include "player/items/ItemResourceData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/items/ItemShowController.h"
#include "presentation/items/ItemSpendShowUIController.h"
#include "presentation/pool/PoolingManager.h"

namespace ZazeVaze {
namespace {

using namespace ZazeVazeSample;

// Serves as the holder's growing and shrinking time and as the wait before its first icon, so
// icons leave a holder at full size.
constexpr float kHolderSeconds = 0.2F;
constexpr float kPopSeconds = 0.2F;
constexpr float kDegreesPerSecond = 100;
constexpr float kIconSwell = 0.2F, kSpriteSwell = 0.5F;

Vec2 RandomOffset(Vec2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}; }

// Gives a middle point, shifted down by 0.5 to 1 and sideways by up to 1, and then the end. The
// start is left out because the node already stands there.
std::vector<Vec2> SaggingPath(Vec2 start, Vec2 end) {
  const Vec2 sag{Random::Range(-1.0F, 1.0F), -Random::Range(0.5F, 1.0F)};
  return {(start + end) / 2.0F + sag, end};
}

/// Throws when the pool has no such object to give, which ends the flight.
template <class Icon>
Icon& Take(ePrefabPool key, Node* parent, Vec2 position, float scale, float angle) {
  Icon& icon = *PoolingManager::Instance()->GetObject(key, parent, position).As<Icon>();
  // A pooled object may still carry the scale and angle of its last flight, so both are set at
  // each take.
  icon.GetNode().SetScale(scale);
  icon.GetNode().SetRotation(angle);
  return icon;
}

// Keeps the turning speed constant whatever the angle: from 0 to 90 degrees takes 0.9 seconds, and
// equal angles take none.
float TurnSeconds(const ItemFlight& flight) {
  return std::abs(flight.endAngle - flight.startAngle) / kDegreesPerSecond;
}

}  // namespace

void AddItemEffectManager::OnCreate() {
  SceneSingleton::OnCreate();
  RegisterListener(EventID::UpdateCanvas, Bind(&AddItemEffectManager::SetupFollowScene));
  RegisterListener(EventID::ShowSpendItemUI, Bind(&AddItemEffectManager::OnShowSpendItemUI));
}

void AddItemEffectManager::SetupFollowScene() {
  // Overlay without a camera is the fallback while there is no CanvasManager to copy from.
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->camera = nullptr;
  if (!CanvasManager::IsInstanceValid()) return;
  const Canvas& screens = *CanvasManager::Instance()->canvas;
  canvas->renderMode = screens.renderMode;
  canvas->camera = screens.camera;
  canvas->sorting = {LayerName::UI, 1};
}

void AddItemEffectManager::ShowSpendItemUI(ItemResourceType type, std::string_view value, bool isSpend) {
  const auto row = std::ranges::find(listPosShowItemSpendEffect, type, &PositionShowItemSpendEffect::itemResourceType);
  if (row == listPosShowItemSpendEffect.end()) return;
  row->rectrans->SetData(SpriteItem(type), value, isSpend);
  row->rectrans->ShowEffect();
}

void AddItemEffectManager::OnShowSpendItemUI(Component* /*sender*/, const Args& args) {
  // Arguments missing from the event fall back to None, an empty text and a spend; None shows
  // something only if the list has a row for it.
  ShowSpendItemUI(args.Or(0, ItemResourceType::None), args.Or(1, std::string()), args.Or(2, true));
}

void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, ItemFlight flight) {
  // Positions are read once, here, so a counter that moves during the flight is not followed. The
  // same holds for the other ShowItems calls.
  Start({std::move(flight), itemType, posRewardUI->Position(), GetEndPosTrans(itemType)}, true);
}

void AddItemEffectManager::ShowItemsUIWithEndPos(ItemResourceType itemType, const Node& endPosTrans,
                                                 ItemFlight flight) {
  Start({std::move(flight), itemType, posRewardUI->Position(), endPosTrans.Position()}, true);
}

void AddItemEffectManager::ShowItemsUIWithStartPos(ItemResourceType itemType, const Node& startPosTrans,
                                                   ItemFlight flight) {
  Start({std::move(flight), itemType, startPosTrans.Position(), GetEndPosTrans(itemType)}, false);
}

void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType itemType, const Node& startTrans, const Node& endTrans,
                                              ItemFlight flight) {
  Start({std::move(flight), itemType, startTrans.Position(), endTrans.Position()}, false);
}

void AddItemEffectManager::ShowItemsSpriteToPos(ItemResourceType itemType, const Node& startPosTrans,
                                                const Node& endPosTrans, int amount, ItemFlight flight) {
  // Overwrites both counts from the caller's flight, so each sprite stands for 1. Start is
  // bypassed, and canSetData plays no part.
  flight.valueReward = flight.amountItem = amount;
  if (amount > 0) {
    StartRoutine(FlySprites({std::move(flight), itemType, startPosTrans.Position(), endPosTrans.Position()}));
  }
}

// The stopped coroutines never reach their own decrement or final callback, so the count is reset
// here. The list is emptied before the loop, which keeps it steady should MoveDone lead back to
// it.
void AddItemEffectManager::StopAll() {
  StopAllRoutines();
  countShowUI = 0;
  for (const Ref<ItemShowUIController>& holder : std::exchange(_holders, {})) {
    if (holder) holder->MoveDone();
  }
}

Sprite AddItemEffectManager::SpriteItem(ItemResourceType type) const {
  const ItemResourceData& icons = itemResourceData ? *itemResourceData : ItemResourceData::Instance();
  const ItemResourceInfo* info = icons.GetItemResourceInfo(type);
  return info ? info->icon : Sprite();
}

eSoundName AddItemEffectManager::GetNameAudio(ItemResourceType type) {
  // Every kind except Diamond shares the coin sound.
  return type == ItemResourceType::Diamond ? eSoundName::CollectDiamond : eSoundName::CollectCoin;
}

Vec2 AddItemEffectManager::GetEndPosTrans(ItemResourceType type) const {
  const auto row = std::ranges::find(listPosShowItemEffect, type, &PositionShowItemEffect::itemResourceType);
  return row == listPosShowItemEffect.end() ? Vec2(0, 0) : row->rectrans->Position();
}

float AddItemEffectManager::AngleBetweenTwoPoint(Vec2 from, Vec2 to) {
  return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

// From (0, 0) to (4, 0) with side 1, the angle is 0 - 90 = -90 degrees, so the point is (2, 0) + 2
// * (0, -1) = (2, -2).
Vec2 AddItemEffectManager::CalculateMidPoint(Vec2 start, Vec2 end, float side) {
  constexpr float kDistance = 2;
  const float angle = glm::radians(AngleBetweenTwoPoint(start, end) + (side > 0 ? -90.0F : 90.0F));
  return (start + end) / 2.0F + kDistance * Vec2(std::cos(angle), std::sin(angle));
}

void AddItemEffectManager::Start(const Route& route, bool withHolder) {
  // FlyIcons relies on this: its clamp needs an upper bound of at least 1, and it divides by the
  // result. A rejected flight runs no callback.
  if (route.valueReward <= 0) return;
  if (route.canSetData) SetData(route.type, route.valueReward);
  StartRoutine(FlyIcons(route, withHolder));
}

// Takes the route by value, because the coroutine goes on after the caller's route is gone.
Routine AddItemEffectManager::FlyIcons(Route route, bool withHolder) {
  ++countShowUI;
  const Ref<ItemShowUIController> holder = withHolder ? RaiseHolder(route.type) : nullptr;
  if (holder) co_await RealSeconds(kHolderSeconds);

  // No icon is worth less than 1: a reward of 2 with amountItem 5 sends 2 icons, and an amountItem
  // of 0 sends one.
  const int count = std::clamp(route.amountItem, 1, route.valueReward);
  for (int i = 1; i < count; ++i) {
    LaunchIcon(route, route.valueReward / count);
    co_await RealSeconds(route.timeBetween);
  }
  // The last icon carries the remainder, so the shares add up to the reward: 10 over 3 icons gives
  // 3, 3 and 4.
  LaunchIcon(route, route.valueReward / count + route.valueReward % count);
  // This wait depends on typeEffectUI, not on timeMove. A Type2 icon with timeMove 1 lands after
  // 0.4 + 1 = 1.4 of the 2 seconds.
  co_await RealSeconds(GetTimeDelayCallback());

  if (holder) {
    // Removed before it shrinks, so that StopAll does not finish a holder whose tween will call
    // MoveDone itself.
    std::erase(_holders, holder);
    Tween::Scale(holder->GetNode(), 0, kHolderSeconds)
        .SetEase(Ease::InOutBack)
        .InRealTime()
        .OnComplete(holder->Bind(&ItemShowController::MoveDone));
  }
  // Lowered before the callback, which therefore no longer sees this flight counted.
  --countShowUI;
  route.callback();
}

Routine AddItemEffectManager::FlySprites(Route route) {
  ++countShowUI;
  for (int i = 0; i < route.amountItem; ++i) {
    // Waits only between sprites, so the first leaves at once and the callback does not wait for
    // landings.
    if (i > 0) co_await Seconds(route.timeBetween);
    LaunchSprite(route);
  }
  --countShowUI;
  route.callback();
}

Ref<ItemShowUIController> AddItemEffectManager::RaiseHolder(ItemResourceType type) {
  auto& holder =
      Take<ItemShowUIController>(ePrefabPool::ItemRewardUIShow, posRewardUI.Get(), posRewardUI->Position(), 0, 0);
  holder.GetNode().SetAsLastSibling();
  holder.SetItemType(type);
  holder.EnableDisplayImage(false);
  holder.SetValueText("");
  Tween::Scale(holder.GetNode(), 1, kHolderSeconds).SetEase(Ease::OutQuad).InRealTime();
  // Listed so that StopAll can put away a holder whose coroutine it has stopped.
  return _holders.emplace_back(holder);
}

void AddItemEffectManager::LaunchIcon(const Route& route, int share) {
  const bool pops = typeEffectUI == TypeEffect::Type2;
  // Type1 icons are scattered a little at the start so they don't overlap exactly; Type2 icons
  // start together and scatter by popping.
  const Vec2 start = pops ? route.start : route.start + RandomOffset({0.2F, 0.5F});
  auto& icon = Take<ItemShowUIController>(ePrefabPool::ItemShowUIPrefab, canvasUI.Get(), start, route.startScale,
                                          route.startAngle);
  Node& node = icon.GetNode();
  icon.SetItemType(route.type);
  icon.FadeInEffect(pops ? 0.1F : 0.5F);
  Tween::Rotate(node, route.endAngle, TurnSeconds(route)).InRealTime();
  Tween::Scale(node, route.endScale, 1).InRealTime();

  Tween path;
  if (pops) {
    AudioManager::Instance()->Shot(GetNameAudioMove(route.type));
    const Vec2 offset = RandomOffset({1.5F, 1.5F});
    Tween::Move(node, start + offset, kPopSeconds).SetEase(Ease::OutBack).InRealTime();
    // The pop's sideways offset also picks the side of the curve, so an icon thrown right bends to
    // the right of its line. The delay is twice the pop, which leaves it resting for 0.2 seconds.
    path = Tween::Path(node, {CalculateMidPoint(start + offset, route.end, offset.x), route.end}, route.timeMove)
               .SetDelay(2 * kPopSeconds)
               .SetEase(Ease::InBack);
  } else {
    path = Tween::Path(node, SaggingPath(start, route.end), route.timeMove).SetEase(animationCurveUI);
  }
  path.InRealTime().OnComplete(Landing(route, icon, share, kIconSwell));
}

// Has no parent canvas and no InRealTime, so these tweens follow game time, like the waits in
// FlySprites.
void AddItemEffectManager::LaunchSprite(const Route& route) {
  auto& icon = Take<ItemShowSpriteController>(ePrefabPool::ItemShowSpritePrefab, nullptr, route.start, route.startScale,
                                              route.startAngle);
  Node& node = icon.GetNode();
  icon.SetItemType(route.type);
  Tween::Rotate(node, route.endAngle, TurnSeconds(route));
  Tween::Scale(node, route.endScale, route.timeMove);
  Tween::Path(node, SaggingPath(route.start, route.end), route.timeMove)
      .SetEase(animationCurveSprite)
      .OnComplete(Landing(route, icon, 1, kSpriteSwell));
}

Action AddItemEffectManager::Landing(const Route& route, ItemShowController& icon, int share, float swell) {
  // Copies the route and holds the icon by Ref, because the landing may come after the coroutine
  // has ended or been stopped. The balance rises before callbackOne, so that callback sees the new
  // value.
  return Bind([this, route, icon = Ref(icon), share, swell] {
    RaiseShownBalance(route.type, share);
    route.callbackOne();
    icon->SetEffectMoveDone(route.endScale, swell, route.effectItemDone);
    AudioManager::Instance()->Shot(GetNameAudio(route.type));
    Vibration::VibrationManager::Instance()->Vibrate(Vibration::HapticType::Sort);
  });
}

void AddItemEffectManager::RaiseShownBalance(ItemResourceType type, int share) {
  GameData& data = *GameData::Instance();
  // Only the displayed figures change, and they stop at the integer limit instead of wrapping.
  // Other kinds change neither, yet UpdateData is still posted.
  if (type == ItemResourceType::Coin) data.CoinFake = SaturatingAdd(data.CoinFake, share);
  if (type == ItemResourceType::Diamond) data.DiamondFake = SaturatingAdd(data.DiamondFake, share);
  PostEvent(*this, EventID::UpdateData);
}

}  // namespace ZazeVaze
