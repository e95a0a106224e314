#include "content/level/ClueList.h"

#include "content/kit/Kit.h"
#include "content/level/EndOnARow.h"
#include "content/level/ScrollCue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "gameplay/menu/ClueItem.h"
#include "gameplay/menu/GameplayMenu.h"
#include "gameplay/menu/NameClicker.h"
#include "player/GameData.h"

using namespace ProjectTemplate;

namespace content {
namespace {

/// Dark enough for the purple of a hard level's names to reach 4.5:1.
constexpr Color kMidnight = Color::Hex(0x160D28);
/// Shows on cream and on midnight alike.
constexpr Color kRule = Color::Hex(0xB89B80, 0.35F);
/// Blank, above and below a clue's words.
constexpr float kRowMargin = 14;

Node& MakeEraseGround(Node& row, std::string name, float alpha) {
  Node& ground =
      kit::MakeShape(row, std::move(name), kit::Shape::Well, kit::Pink.face.WithAlpha(alpha), kit::Fill(12, 4, 26, 4))
          .GetNode();
  ground.SetActive(false);
  return kit::IgnoreLayout(ground);
}

void AddMarks(Node& row, ClueItem& clue) {
  const kit::Place place = kit::At(kit::Right, {-72, 0}, {64, 64});
  clue._checkContent = kit::IgnoreLayout(kit::MakePicture(row, "Icons/ring", place).GetNode());
  clue._check = kit::MakePicture(*clue._checkContent, "Icons/check", kit::Fill(-2)).GetNode();
  AnimationClip stamp{.length = 0.2F};
  stamp.tracks.push_back({clue._check, AnimationClip::Property::Scale, {{0, 0.3F}, {0.2F, 1, Ease::OutBack}}});
  clue._check->Add<Animator>().AddState("stamp", std::move(stamp));
  clue._check->SetActive(false);

  clue._checkEraseContent = kit::IgnoreLayout(kit::MakePicture(row, "Icons/erase", place).GetNode());
  kit::AddPulse(*clue._checkEraseContent, 0.18F);
  clue._checkEraseContent->SetActive(false);
}

void BuildClueRow(Node& root) {
  auto& clue = root.Add<ClueItem>();
  clue._canvasGroup = root.Add<CanvasGroup>();
  clue._layoutElement = root.Add<LayoutElement>();
  clue._layoutElement->SetMinSize({-1, 98});
  auto& column = root.Add<LinearLayoutGroup>(Axis::Vertical);
  column.padding = {.left = 36, .top = kRowMargin, .right = 122, .bottom = kRowMargin};
  column.controlWidth = column.controlHeight = column.expandWidth = column.expandHeight = true;

  clue._evenBg = MakeEraseGround(root, "EvenGround", 0.08F);
  clue._oddBg = MakeEraseGround(root, "OddGround", 0.04F);
  // Within the row, so that the end of the list, which may meet the last row's edge, never cuts it.
  kit::IgnoreLayout(kit::MakeFlat(root, "Rule", kRule, kit::BottomBand(0, 3, 36)).GetNode());

  clue._text = kit::MakeText(root, "Text", "", kit::Wrapped(44, TextAlign::Left));
  clue._text->raycastTarget = true;
  auto& names = clue._text->GetNode().Add<NameClicker>();
  names._text = clue._text;
  names.item = clue;

  AddMarks(root, clue);
  clue._btnClick = kit::AddButton(kit::IgnoreLayout(kit::MakeRect(root, "EraseClue")));
  kit::Track(*clue._btnClick, ZazeVazeSample::AnalyticID::ScreenID::gameplay,
             ZazeVazeSample::AnalyticID::ButtonID::select);
  clue._btnClick->SetActive(false);
}

/// How far into the list the cue's tag reaches, over the panel's rim.
constexpr float kCueReach = 28;
constexpr float kCueHeight = 52;
constexpr Vec2 kCueSign{268, 128};

void AddCue(Node& table, ScrollView& list) {
  // The clues scroll above the tag, never under it, so that it hides none of their words.
  kit::Put(*list.viewport, kit::Fill(0, 0, 0, kCueReach + 6));
  // It is tapped well below its tag too, over the tops of the cards, where no name can be in the way.
  Node& sign =
      kit::MakeRect(list.GetNode(), "MoreClues", kit::At(kit::Bottom, {0, kCueReach - kCueSign.y / 2}, kCueSign));
  kit::MakeBlocker(sign, "Rim", kit::TopBand(0, kCueHeight + 8));
  Node& tag = kit::MakeShape(sign, "Tag", kit::Shape::Tag, kit::Yellow.face, kit::TopBand(0, kCueHeight)).GetNode();
  kit::MakeText(tag, "Label", "More clues", kit::Plain(kit::kSmallestText), kit::Fill(16, 0, 56, 0));
  Node& arrow = kit::MakePicture(tag, "Icons/arrow_right", kit::At(kit::Right, {-40, -4}, {38, 38})).GetNode();
  arrow.SetRotation(-90);
  kit::AddBob(arrow, 6, 1);
  sign.SetActive(false);
  // A clue that is cut off only in its margin shows all its words, and a tap that brought on just that would seem to do
  // nothing.
  table.Add<ScrollCue>(list, Vec2(0, -1), sign, ScrollCue::Stride::NextChildNoneCutBehind, kRowMargin);
}

/// The words that go with the first level's hand, in the room that its two clues leave.
void AddLesson(Node& panel) {
  Node& note = kit::MakeShape(panel, "Lesson", kit::Shape::Well, kit::Sand, kit::BottomBand(36, 220, 36)).GetNode();
  kit::MakeText(note, "Text", "Read the clues, then\ndrag each cat to its seat.", kit::Wrapped(56));
}

}  // namespace

void AddClueList(Node& parent, const kit::Place& place, GameplayMenu& menu) {
  Image& panel = kit::MakeShape(parent, "CluePanel", kit::Shape::Panel, kit::Cream, place);
  if (ZazeVazeSample::GameData::Instance()->CurrentLevel() == 1) AddLesson(panel.GetNode());
  ScrollView& list = kit::MakeScrollView(panel.GetNode(), "Clues", Axis::Vertical, kit::Fill(6));
  auto& column = list.content->Add<LinearLayoutGroup>(Axis::Vertical);
  column.padding = {.top = 10, .bottom = 10};
  column.controlWidth = column.controlHeight = column.expandWidth = true;
  list.content->Add<EndOnARow>(list, column);
  AddCue(parent, list);

  menu._containerClueItems = list.content;
  menu._cluePrefab = BuildClueRow;
  menu.clueBGUI = panel;
  menu.handleImage = list.handle->Get<Image>();
  menu.NameColor = "C23357";
  menu.ClueColor = kit::Ink;
  menu.clueBGSprite = kit::ShapeSprite(kit::Shape::Panel, kMidnight);
  menu.handleImageColor = kit::Purple.face;
  menu.hardClueColor = kit::Cream;
}

}  // namespace content
