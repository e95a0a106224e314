/*
 * Builds the bar of lives and coins inside a safe area, and hands its buttons and coin picture to
 * the CurrencyManager on the bar's node. Both counters come from one helper that sets the touch
 * area and the pill, then get their own icon and text. The kind decides on the plus, the settings
 * button and whether presses land. Under a parent with a veil, a dark strip and the counters take
 * their opacity from it.
 */
#include "content/home/CurrencyBar.h"

#include <algorithm>

#include "content/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "presentation/fitting/SafeArea.h"
#include "presentation/items/TextData.h"
#include "screens/home/HeartUI.h"

using namespace ZazeVaze;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

namespace content {
namespace {

constexpr float kMiddleY = -8;

/// Comes and goes with a popup's veil.
class FadeWithVeil : public Component {
 public:
  FadeWithVeil(Image& veil, CanvasGroup& group) : _veil(veil), _group(group) {}

 private:
  // The veil's alpha at which the group is fully opaque. At 0.3 the group stands at 0.3 / 0.75 =
  // 0.4, and from 0.75 up the min holds it at 1.
  static constexpr float kDark = 0.75F;

  void LateTick() override { _group->alpha = std::min(_veil->color.a / kDark, 1.0F); }

  Ref<Image> _veil;
  Ref<CanvasGroup> _group;
};

/// A level has a top bar of its own, which would show through the veil and between the counters.
void CoverWhatIsBeneath(Node& counters, Image& veil) {
  Node& strip = kit::MakeFlat(veil.GetNode(), "Strip", kit::Night, kit::TopBand(0, kit::kTopBarHeight)).GetNode();
  for (Node* node : {&strip, &counters}) node->Add<FadeWithVeil>(veil, node->Add<CanvasGroup>());
}

// The node is higher than the pill that it shows, to be an easy target.
Node& MakeCounter(Node& bar, std::string name, float left, float width, float rightOfPill) {
  // Turns a left edge into the middle that the place is given by: the lives, at 22 and 350 wide,
  // are centred at 197 and end at 372, 32 short of the coins.
  Node& counter = kit::MakeRect(bar, std::move(name), kit::At(kit::Left, {left + width / 2, kMiddleY}, {width, 132}));
  kit::MakeShape(counter, "Pill", kit::Shape::Pill, kit::Cream, kit::Fill(48, 20, rightOfPill, 20));
  return counter;
}

Node& MakeLives(Node& bar) {
  Node& lives = MakeCounter(bar, "Lives", 22, 350, 0);
  Node& heart = kit::MakePicture(lives, "Icons/heart", kit::At(kit::Left, {60, -2}, {124, 124})).GetNode();

  auto& counter = lives.Add<HeartUI>();
  counter._heartCountTxt = kit::MakeText(heart, "Count", "", kit::Outlined(52), kit::At({0, 5}, {90, 70}));
  counter._infinityTxt = kit::MakePicture(heart, "Icons/infinity", kit::At({0, 6}, {80, 45})).GetNode();
  counter._heartRestoreTxt = kit::MakeText(lives, "Time", "", kit::Plain(50), kit::Fill(122, 0, 26, 0));
  return lives;
}

}  // namespace

ZazeVazeSample::CurrencyManager& MakeCurrencyBar(Node& parent, BarKind kind) {
  Node& safeArea = kit::MakeRect(parent, "SafeArea");
  safeArea.Add<SafeArea>();
  if (Node* veil = parent.Find("Dim")) CoverWhatIsBeneath(safeArea, *veil->Get<Image>());
  Node& node = kit::MakeRect(safeArea, "CurrencyBar", kit::TopBand(0, kit::kTopBarHeight));
  auto& bar = node.Add<ZazeVazeSample::CurrencyManager>();
  bar.heartButton = kit::Track(kit::AddButton(MakeLives(node)), ScreenID::currency, ButtonID::open);

  const bool pressable = kind != BarKind::Display;
  Node& coins = MakeCounter(node, "Coins", 404, pressable ? 396 : 350, pressable ? 30 : 0);
  bar.coinButton = kit::Track(kit::AddButton(coins), ScreenID::currency, ButtonID::more_coin);
  bar.posCoin = kit::MakePicture(coins, "Icons/coin", kit::At(kit::Left, {56, 0}, {116, 116})).GetNode();
  // When pressable, the plus takes the last 88 of the node's width, so the text's box stops 88
  // short of the edge to keep clear of it.
  kit::MakeText(coins, "Count", "", kit::Plain(50), kit::Fill(118, 0, pressable ? 88 : 26, 0))
      .GetNode()
      .Add<TextData>();

  if (pressable) {
    kit::MakePicture(coins, "Icons/plus", kit::At(kit::Right, {-44, 0}, {88, 88}));
  } else {
    // The buttons exist in this kind too, so the manager's fields are filled; the group is what
    // keeps presses from reaching them.
    node.Add<CanvasGroup>().blocksRaycasts = false;
  }
  if (kind == BarKind::Home) {
    const kit::Place corner = kit::At(kit::Right, {-92, kMiddleY}, {128, 128});
    bar.settingButton = kit::MakeSquareButton(node, "Settings", "gear", kit::Blue, corner);
    kit::Track(*bar.settingButton, ScreenID::currency, ButtonID::setting);
  }
  return bar;
}

}  // namespace content
