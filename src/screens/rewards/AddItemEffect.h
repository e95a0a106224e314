#pragma once

#include <functional>
#include <string>

#include "engine/motion/Curve.h"
#include "foundation/analytics/AnalyticID.h"
#include "foundation/collections/Dict.h"
#include "foundation/patterns/SceneSingleton.h"

namespace Vellum::UI {

/// Flies rewards to their counters. A viewport point is a fraction of a rectangle, from its bottom left.
class AddItemEffect : public ZazeVaze::SceneSingleton<AddItemEffect> {
 public:
  /// Gives a viewport point. It is asked anew for each coin, so it must hold handles, not references.
  using PointSource = std::function<Vec2()>;
  /// Told the index of each sprite that lands, and how many fly. When none does, it is told (0, 1) at once.
  using Landing = Callback<int, int>;

  // Set by the scene.
  /// The pace along each kind of path: "Coin", "Star", "Block" and "CoinPiggy".
  ZazeVaze::Dict<std::string, Curve> _listCurves;

  /// Credits the coins, and flies them to the currency bar if one is showing.
  void ShowCoinAnim(int value, ZazeVazeSample::AnalyticID::LocationTracking location, Landing callback = {});
  /// Flies coins that were credited already; the shown balance rises when the first lands.
  void ShowCoinHome(int value, PointSource startFn, PointSource endFn, Node& rect, Node& parent, Landing callback = {});

  // The points of these two are local to `parent`.
  void ShowStarHome(int value, Vec2 start, Vec2 mid, Vec2 end, Node& parent, Landing callback = {});
  void ShowPiggyCoinHome(int value, Vec2 start, Vec2 mid, Vec2 end, Node& parent, Landing callback = {});
  void ShowBlockHome(Node& block, Vec2 vpStart, Vec2 vpMid, Vec2 vpEnd, const Node& rect, Action callback = {});

  /// For coins that have landed. The counters are not told.
  static void RaiseShownBalance(int coins);
  /// How many sprites stand for an amount.
  static int GetCountItem(int value);
  /// Random points of `rect` around `area`, up to half its diagonal away.
  static PointSource Around(Ref<Node> area, Ref<Node> rect);
  /// Where `target` is in `rect`.
  static PointSource At(Ref<Node> target, Ref<Node> rect);

  /// The coins of one flight. Those that have not left yet are dropped if `host` is switched off.
  void FlyCoins(Component& host, int value, PointSource startFn, PointSource endFn, Node& rect, Node& parent,
                Landing landing);

 private:
  /// The scatter, and then the flight, of one piggy-bank coin.
  Routine FlyPiggyCoin(Ref<Node> coin, int index, Vec2 start, Vec2 mid, Vec2 end, Landing landing);
};

}  // namespace Vellum::UI
