/*
 * Animates rewards as sprites that pop up, hover and fly along a curve to a counter. Coins and
 * stars start one after another through InTurn, piggy-bank coins run as routines, and a block is a
 * single node supplied by the caller. Land ends each pooled sprite's flight by hiding it and
 * reporting its index and the total. Crediting is separate from flying: ShowCoinAnim credits or
 * hands the amount to a popup, while ShowCoinHome only raises the shown balance.
 */
#include "screens/rewards/AddItemEffect.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/math/Math2DUlts.h"
#include "foundation/math/Saturating.h"
#include "foundation/routines/CoroutineUtils.h"
#include "foundation/scene/CanvasPositioningExtensions.h"
#include "player/GameData.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/pool/PoolingManager.h"
#include "screens/home/CurrencyManager.h"
#include "screens/rewards/AddItemEffectPopup.h"

using namespace TovixUlts;
using namespace TovixUlts::Ults;
using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace Vellum::UI {
namespace {

using Positions = CanvasPositioningExtensions;

constexpr int kMostSprites = 10, kPiggyCoins = 5;
// Seconds. Growing ends 0.2 before hovering does, so a sprite is at full size when it leaves. With
// ten coins the last starts at 0.72 and lands at about 2.12.
constexpr float kApart = 0.08F, kGrowing = 0.5F, kHovering = 0.7F, kFlying = 0.7F;

// Pooled sprites keep the state of their last flight. Scale 0 also hides a star that is taken well
// before its turn.
Node& Take(ePrefabPool pool, Node& parent) {
  Node& sprite = PoolingManager::Instance()->GetObject(pool, &parent)->GetNode();
  sprite.SetRotation(0);
  sprite.SetScale(0);
  return sprite;
}

void Appear(Node& sprite, Vec2 position) {
  sprite.SetLocalPosition(position);
  sprite.SetScale(0);
  Tween::Scale(sprite, 1, kGrowing).SetEase(Ease::OutBack);
}

Tween Fly(Node& sprite, std::vector<Vec2> path, float seconds, const Curve& pace) {
  return Tween::LocalPath(sprite, std::move(path), seconds).SetEase(pace).SetDelay(kHovering);
}

Action Land(Ref<Node> sprite, AddItemEffect::Landing landing, int index, int count) {
  return Unowned([=] {
    sprite->SetActive(false);
    landing(index, count);
  });
}

void InTurn(Component& host, int index, Action action) {
  CoroutineUtils::DelayedCall(host, kApart * static_cast<float>(index), std::move(action), true);
}

// A step of 100 downwards, turned by up to 45 degrees either way and drawn anew on each call.
Vec2 Drop() { return Math2DUlts::AddAngle({0, -100}, static_cast<float>(RandomUlts::Range(-45, 45))); }

}  // namespace

void AddItemEffect::RaiseShownBalance(int coins) {
  GameData& player = *GameData::Instance();
  // Saturates, so a huge balance stops at the limit instead of wrapping round.
  player.CoinFake = SaturatingAdd(player.CoinFake, coins);
}

void AddItemEffect::ShowCoinAnim(int value, AnalyticID::LocationTracking location, Landing callback) {
  CanvasManager& screens = *CanvasManager::Instance();
  if (CurrencyManager::IsInstanceValid()) {
    return screens.Push<AddItemEffectPopup>(eUIName::AddItemEffectPopup)
        ->ShowCoinUI(value, *CurrencyManager::Instance()->posCoin, location, std::move(callback));
  }
  // Reached only without a currency bar; otherwise the popup has been given the amount. Zero or
  // less credits nothing, but the callback still runs.
  if (value > 0) GameData::Instance()->CollectItem({ItemResourceType::Coin, value}, true, location, true, "free");
  PostEvent(*this, EventID::UpdateData);
  screens.Pop(eUIName::AddItemEffectPopup);
  callback(0, 1);
}

void AddItemEffect::ShowCoinHome(int value, PointSource startFn, PointSource endFn, Node& rect, Node& parent,
                                 Landing callback) {
  const auto landing = Bind([this, value, callback](int index, int count) {
    // The whole amount goes up with the first coin: 250 coins fly as ten sprites, and landing 0
    // adds all 250. The value check matters because an empty flight also reports index 0.
    if (index == 0 && value > 0) {
      RaiseShownBalance(value);
      PostEvent(*this, EventID::UpdateDataSmooth);
    }
    callback(index, count);
  });
  FlyCoins(*this, value, std::move(startFn), std::move(endFn), rect, parent, landing);
}

void AddItemEffect::FlyCoins(Component& host, int value, PointSource startFn, PointSource endFn, Node& rect,
                             Node& parent, Landing landing) {
  const int count = GetCountItem(value);
  // Reports (0, 1), so a caller that waits for index + 1 == count still finishes.
  if (count == 0) return landing(0, 1);
  for (int i = 0; i < count; ++i) {
    // This runs after the call has returned, so the nodes are kept as Ref handles; a plain copy
    // capture would copy the Node objects. Taking the coin and asking for both points here lets
    // each coin use the positions of its own moment.
    InTurn(host, i, Bind([=, this, rect = Ref(rect), parent = Ref(parent)] {
             Node& coin = Take(ePrefabPool::CoinHome, *parent);
             const Vec2 start = Positions::ViewportToCanvasPosition(*rect, startFn()) + Drop();
             const Vec2 end = Positions::ViewportToCanvasPosition(*rect, endFn());
             Appear(coin, start);
             Fly(coin, {start, start + Drop(), end}, kFlying, _listCurves["Coin"])
                 .OnComplete(Land(coin, landing, i, count));
           }));
  }
}

void AddItemEffect::ShowStarHome(int value, Vec2 start, Vec2 mid, Vec2 end, Node& parent, Landing callback) {
  const int count = GetCountItem(value);
  if (count == 0) return callback(0, 1);
  for (int i = 0; i < count; ++i) {
    const Ref<Node> star = Take(ePrefabPool::StarFlyHome, parent);
    star->SetAsFirstSibling();
    InTurn(*this, i, Bind([=, this] {
      Appear(*star, start);
      Fly(*star, {start, mid, end}, kFlying, _listCurves["Star"]).OnComplete(Land(star, callback, i, count));
    }));
  }
}

void AddItemEffect::ShowBlockHome(Node& block, Vec2 vpStart, Vec2 vpMid, Vec2 vpEnd, const Node& rect,
                                  Action callback) {
  constexpr float kSeconds = 1;
  const auto local = [&](Vec2 point) { return Positions::ViewportToCanvasPosition(rect, point); };
  Appear(block, local(vpStart));
  // Shares the flight's delay and length, so the full turn starts and ends with it. The block is
  // not pooled and stays on after landing.
  Tween::Rotate(block, block.Rotation() + 360, kSeconds).SetDelay(kHovering);
  Fly(block, {local(vpStart), local(vpMid), local(vpEnd)}, kSeconds, _listCurves["Block"])
      .OnComplete(std::move(callback));
}

void AddItemEffect::ShowPiggyCoinHome(int /*value*/, Vec2 start, Vec2 mid, Vec2 end, Node& parent, Landing callback) {
  // The amount is ignored: five coins fly even for zero, and the landing is told a count of 5.
  for (int i = 0; i < kPiggyCoins; ++i) {
    Node& coin = Take(ePrefabPool::CoinHome, parent);
    coin.SetAsLastSibling();
    StartRoutine(FlyPiggyCoin(coin, i, start, mid, end, callback));
  }
}

Routine AddItemEffect::FlyPiggyCoin(Ref<Node> coin, int index, Vec2 start, Vec2 mid, Vec2 end, Landing landing) {
  constexpr float kScatter = 75, kSeconds = 0.5F;
  // Coin 0 scatters at 0 and is due at 0.5; coin 2 at 0.6 and 0.66. Coin 3 is due at 0.74 but
  // scatters at 0.9, so its second wait is cut to 0.
  const double scatterAt = 0.3 * index, flyAt = 0.5 + double{kApart} * index;
  co_await RealSeconds(scatterAt);
  const Vec2 scattered = start + Math2DUlts::Random(-kScatter, -kScatter, kScatter, kScatter);
  Appear(*coin, start);
  Tween::LocalMove(*coin, scattered, kSeconds).SetEase(Ease::OutBack);
  // The last coins are due to leave before they have scattered, and so leave late.
  co_await RealSeconds(std::max(flyAt - scatterAt, 0.0));
  // Fly holds back for 0.7 seconds and the scatter takes 0.5, so the coin rests at the path's
  // first point before it leaves.
  Fly(*coin, {scattered, mid, end}, kSeconds, _listCurves["CoinPiggy"])
      .OnComplete(Land(coin, landing, index, kPiggyCoins));
}

// 3 gives 3 sprites, 250 gives 10, and a negative amount gives none.
int AddItemEffect::GetCountItem(int value) { return std::clamp(value, 0, kMostSprites); }

AddItemEffect::PointSource AddItemEffect::Around(Ref<Node> area, Ref<Node> rect) {
  return [=] {
    // One factor scales both axes, so the turned offset fills a circle, not the area's rectangle:
    // a 60 by 80 area reaches up to 50 in any direction.
    const Vec2 reach = area->Size() / 2.0F * RandomUlts::Range(0.0F, 1.0F);
    const Vec2 offset = Math2DUlts::AddAngle(reach, static_cast<float>(RandomUlts::Range(0, 360)));
    return Positions::LocalPositionToViewport(*rect, rect->WorldToLocal(area->Position()) + offset);
  };
}

AddItemEffect::PointSource AddItemEffect::At(Ref<Node> target, Ref<Node> rect) {
  // The position is read on each call, so later coins head for where the target is by then.
  return [=] { return Positions::WorldPositionToViewport(*rect, target->Position()); };
}

}  // namespace Vellum::UI
