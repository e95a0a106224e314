/*
 * Sets up an overlay with the managers of reward effects and the places that they aim at. Each
 * kind of resource gets one point at the top of the screen, which serves both as the target for
 * what is gained and as the parent of the text for what is spent. Named curves set the pace of
 * each sort of flight.
 */
#include "content/rewards/ItemEffects.h"

#include "content/kit/Kit.h"
#include "presentation/items/AddItemEffectManager.h"
#include "presentation/items/ItemSpendShowUIController.h"
#include "screens/rewards/AddItemEffect.h"

using namespace ZazeVaze;
using ZazeVazeSample::ItemResourceType;

namespace content {
namespace {

// Runs from 0 to 1 over a time of 0 to 1. The ease sits on the second key and shapes the way to
// it.
Curve Pace(Ease ease) { return {{0, 0}, {1, 1, ease}}; }

ItemSpendShowUIController& MakeSpendText(Node& counter) {
  Node& row = kit::MakeRow(counter, "Spent", 10);
  auto& spent = counter.Add<ItemSpendShowUIController>();
  spent.childRect = row;
  spent.canvasGroup = row.Add<CanvasGroup>();
  // Starts invisible, so that an empty cost does not show before anything is spent.
  spent.canvasGroup->alpha = 0;
  spent.iconImg = kit::MakePicture(row, "Icons/coin", kit::Sized(64, 64));
  spent.valueTxt = kit::MakeWord(row, "Value", "", kit::Outlined(52));
  return spent;
}

}  // namespace

void AddItemEffects(Node& scene) {
  Node& node = kit::MakeOverlay(scene, "ItemEffects", 1);
  node.Add<Vellum::UI::AddItemEffect>()._listCurves = {{"Coin", Pace(Ease::InQuad)},
                                                       {"Star", Pace(Ease::InCubic)},
                                                       {"Block", Pace(Ease::InOutQuad)},
                                                       {"CoinPiggy", Pace(Ease::InSine)}};

  auto& manager = node.Add<AddItemEffectManager>();
  manager.canvas = node.Get<Canvas>();
  manager.posRewardUI = kit::MakeRect(node, "Holders", {});
  manager.canvasUI = kit::MakeRect(node, "Icons");
  manager.animationCurveUI = manager.animationCurveSprite = Pace(Ease::InQuad);
  // The points have no size. They lie halfway down the top bar, the heart's 82 and the coin's 460
  // from the left, and must be moved along with whatever the bar shows there.
  for (const auto& [kind, x] : {std::pair{ItemResourceType::Heart, 82}, std::pair{ItemResourceType::Coin, 460}}) {
    Node& counter = kit::MakeRect(node, "Target", kit::At(kit::TopLeft, {x, -kit::kTopBarHeight / 2}, {0, 0}));
    manager.listPosShowItemEffect.push_back({kind, counter});
    manager.listPosShowItemSpendEffect.push_back({kind, MakeSpendText(counter)});
  }
}

}  // namespace content
