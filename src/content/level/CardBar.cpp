#include "content/level/CardBar.h"

#include "content/kit/Kit.h"
#include "content/level/ScrollCue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "gameplay/menu/CharacterItemUI.h"
#include "gameplay/menu/GameplayMenu.h"

using namespace ProjectTemplate;

namespace content {
namespace {

// Four fit between the arrows on the narrowest screen.
constexpr Vec2 kSlot{184, 270};
constexpr float kCardGap = 12;
constexpr float kCatSize = 0.73F;
/// Each end of the bar keeps this much for its arrow, so that the arrow sits on no card.
constexpr float kGutter = 72;
constexpr float kArrowSize = 56;
/// Enough for a finger: beyond its gutter the arrow is heard over the end of the card beside it as well.
constexpr float kArrowReach = 128;

void BuildCard(Node& root) {
  // The first level's hand starts at this pivot, with its fingertip well below.
  root.SetPivot(kit::Top);
  auto& card = root.Add<CharacterItemUI>();
  card._canvasGroup = root.Add<CanvasGroup>();
  card._layoutElement = root.Add<LayoutElement>();
  card._layoutElement->SetMinSize(kSlot);

  Image& face = kit::MakeShape(root, "Face", kit::Shape::Panel, kit::Cream, kit::Sized(kSlot.x - kCardGap, kSlot.y));
  face.raycastTarget = true;
  Image& shadow = kit::MakeShape(face.GetNode(), "Shadow", kit::Shape::Well, kit::Sand, kit::At({0, -50}, {260, 78}));
  shadow.GetNode().SetScale({0.52F, 0.3F});
  card._nameText = kit::MakeText(face.GetNode(), "Name", "", kit::Plain(38), kit::BottomBand(16, 48, 10));

  card._parentIconChar = kit::MakeRect(face.GetNode(), "Holder", kit::At({0, 22}, {0, 0}));
  card._spineIcon = kit::MakeCat(*card._parentIconChar, "idle", {"cat0_0"}, kCatSize);
  card._spineIcon->SkeletonComponent()->detail = 1 / kCatSize;
  card._pivotIcon = card._spineIcon->GetNode();
}

void AddCue(Node& table, ScrollView& bar, std::string name, Vec2 edge, std::string_view icon) {
  const Vec2 side = 2.0F * (edge - kit::Middle);
  const float inwards = -side.x;
  Node& sign = kit::MakeRect(bar.GetNode(), std::move(name), {edge, edge, edge, {0, 0}, {kArrowReach, kSlot.y}});
  // The cards slide away behind this, rather than into thin air.
  const float rim = kGutter - 6;
  kit::MakeShape(sign, "Edge", kit::Shape::Thread, kit::Ink, kit::At(edge, {inwards * rim, 0}, {12, kSlot.y + 12}));
  const float rest = inwards * (kGutter - 8) / 2;
  Node& arrow = kit::MakeShape(sign, "Arrow", kit::Shape::Disc, kit::Yellow.face,
                               kit::At(edge, {rest, 0}, {kArrowSize, kArrowSize}))
                    .GetNode();
  kit::MakePicture(arrow, icon, kit::At(1.5F * side, {36, 36}));
  // It leans out, the way the bar would go, and so never onto the cards.
  const Curve nudge{{0, rest}, {0.5F, rest - inwards * 4}, {1, rest}};
  kit::AddLoop(arrow, {.length = 1, .tracks = {{arrow, AnimationClip::Property::X, nudge}}});
  sign.SetActive(false);
  // A card's slot is wider than its face by the gap, and a slot that overhangs only by that is a whole card.
  table.Add<ScrollCue>(bar, side, sign, ScrollCue::Stride::NextChild, kCardGap / 2);
}

Node& MakePoint(Node& parent, std::string name, float y) {
  Node& point = parent.AddChild(std::move(name));
  point.SetLocalPosition({0, y});
  return point;
}

}  // namespace

void AddCardBar(Node& table, Node& parent, const kit::Place& place, GameplayMenu& menu) {
  ScrollView& bar = kit::MakeScrollView(parent, "Cards", Axis::Horizontal, place);
  // Above and below, the mask must not shave the cards' outlines.
  kit::Put(*bar.viewport, kit::Fill(kGutter, -4, kGutter, -4));
  bar.content->SetPivot(kit::Middle);  // The last few gather in the middle.
  auto& row = bar.content->Add<LinearLayoutGroup>(Axis::Horizontal);
  row.controlWidth = row.controlHeight = row.expandHeight = true;
  AddCue(table, bar, "MoreLeft", kit::Left, "Icons/arrow_left");
  AddCue(table, bar, "MoreRight", kit::Right, "Icons/arrow_right");

  menu._scroll = bar;
  menu._containerCharacterUIItems = bar.content;
  menu._characterItemPrefab = BuildCard;

  Node& rulers = parent.AddChild("Rulers");
  menu._pos1 = MakePoint(rulers, "CardFrom", 0);
  menu._pos2 = MakePoint(rulers, "CardTo", 100 * kCatSize);
  menu._posref1 = MakePoint(rulers, "SeatFrom", 0);
  menu._posref2 = MakePoint(rulers, "SeatTo", 100);
}

}  // namespace content
