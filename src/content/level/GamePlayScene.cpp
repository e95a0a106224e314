/*
 * Builds the gameplay scene as a tree of nodes and hands the parts that change during play to one
 * `GameplayMenu`. The stage stands on a canvas of its own beneath the UI, while the top bar,
 * clues, cards, boosters and effects hang under the menu's node. The layout constants tie the two
 * together: the UI leaves free the strip that the stage fills. Siblings added later draw over
 * earlier ones, so the order of the calls in `BuildGamePlayScene` is part of the layout.
 * `RegisterGamePlay` enters the scene, the levels and the unlock popup in the catalog.
 */
#include "content/level/GamePlayScene.h"

#include "content/kit/Kit.h"
#include "content/level/Boosters.h"
#include "content/level/CardBar.h"
#include "content/level/ClueList.h"
#include "content/level/LevelTemplate.h"
#include "content/scenes/SceneFrame.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/menu/GameplayMenu.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "services/ads/API.h"
#include "services/analytics/ScreenAnalytics.h"

using namespace ProjectTemplate;
using namespace ZazeVaze;
using namespace ZazeVazeSample;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

namespace content {
namespace {

using enum AnimationClip::Property;

// From the top down: the top bar, the stage, the clues in all the height that is left, and the cards with the boosters.
constexpr float kStageHeight = 980;
constexpr float kBarHeight = 270;
constexpr float kBoostersWidth = 146;
constexpr float kGap = 22, kMargin = 30;

// Used on two canvases: by the stage beneath the UI and by the fireworks above it, so that both
// cover the same strip.
const kit::Place kStage = kit::TopBand(kit::kTopBarHeight, kStageHeight);

/// The bar's strip, less the boosters' end of it.
kit::Place BesideBoosters(float leftMargin) {
  // The strip stretches with its parent, so its width is what to take off, and its centre shifts
  // by half the difference of the margins. With `leftMargin` 0 the right margin is 30 + 146 + 22 =
  // 198: the centre moves 99 to the left, the width is the parent's less 198, and the left edge
  // meets the parent's.
  const float rightMargin = kMargin + kBoostersWidth + kGap;
  return {kit::BottomLeft,
          kit::BottomRight,
          kit::Middle,
          {(leftMargin - rightMargin) / 2, kGap + kBarHeight / 2},
          {-leftMargin - rightMargin, kBarHeight}};
}

void AddGameManager(Node& scene) {
  auto& game = scene.AddChild("GameManager").Add<GameManager>();
  game._autoStartDelay = 0;
  game._delayShowPopupVictory = 2.7F;                            // The fireworks go up at 1.5 s.
  game._delayShowPopupRevive = game._delayShowPopupLose = 1.1F;  // The wince takes 0.9 s.
  game._delayShowPopupLoseAfterDenyRevive = 0.3F;                // The offer closes first.
}

// The level is not part of the UI, so it has a canvas of its own, under the screens', and stays when they are hidden.
Node& AddLevelCanvas(Node& scene, const SceneFrame& frame) {
  Node& node = scene.AddChild("LevelCanvas");
  node.SetSiblingIndex(frame.canvas.SiblingIndex());
  // The stage's heights are the ones the UI leaves room for, so this canvas has to scale as the
  // UI's does, or the two drift apart.
  node.Add<CanvasScaler>().expand = true;
  auto& canvas = node.Add<Canvas>();
  canvas.camera = frame.camera;
  canvas.sorting.order = -1;
  return node;
}

void AddStage(Node& parent, GameplayMenu& menu) {
  Node& stage = kit::MakeRect(parent, "Stage", kStage);
  // Cuts off whatever a level draws beyond the strip.
  stage.Add<Mask>();
  menu._stage = kit::MakeRect(stage, "Centre", kit::Sized(0, 0));

  Node& notice = kit::MakeFlat(stage, "MissingLevel", kit::Cream).GetNode();
  kit::MakeCat(notice, "sad", {"cat1_1"}, 1.6F, {0, 170});
  kit::MakeText(notice, "Title", "This level has wandered off", kit::Plain(60), kit::At({0, -110}, {960, 80}));
  kit::MakeText(notice, "Text", "Sorry! It cost you no life. The gear at the top leads back home.", kit::Wrapped(46),
                kit::At({0, -240}, {820, 130}));
  notice.SetActive(false);
  menu._missingLevelNotice = notice;

  // Added after the level's centre and the notice, so that the lines stay visible over both.
  kit::MakeFlat(stage, "TopEdge", kit::Ink, kit::TopBand(0, 6));
  kit::MakeFlat(stage, "BottomEdge", kit::Ink, kit::BottomBand(0, 6));
}

// The first hard level has no banner, and a colour alone would not say what has changed.
void AddHardTag(Node& bar, GameplayMenu& menu) {
  Node& tag =
      kit::MakeShape(bar, "HardTag", kit::Shape::Tag, kit::Cream, kit::At(kit::Bottom, {0, -2}, {190, 52})).GetNode();
  kit::MakePicture(tag, "Icons/flame", kit::At(kit::Left, {34, 8}, {66, 66}));
  kit::MakeText(tag, "Label", "Hard", kit::Plain(36, TextAlign::Center, kit::Berry), kit::Fill(60, 0, 16, 0));
  tag.SetActive(false);
  // `tag` is itself a reference, so the capture leads to the node and not to something local to
  // this function. The node lives under the menu's own.
  menu.onHardLevel.Add(menu.Bind([&tag] { tag.SetActive(true); }));
}

void AddTopBar(Node& parent, GameplayMenu& menu) {
  Node& bar = kit::MakeRect(parent, "TopBar", kit::TopBand(0, kit::kTopBarHeight));
  menu._heartSpriteOn = kit::Art("Icons/heart");
  menu._heartSpriteOff = kit::Art("Icons/heart_empty");
  for (const float x : {88.0F, 200.0F}) {
    menu._hearts.emplace_back(kit::MakePicture(bar, "Icons/heart", kit::At(kit::Left, {x, -2}, {104, 104})));
    // The size is read after the heart went in, so the names count from 1, left to right.
    menu._hearts.back()->GetNode().SetName("Heart " + std::to_string(menu._hearts.size()));
  }
  menu._levelTxt = kit::MakeText(bar, "Title", "", kit::Outlined(76), kit::Sized(440, 110));
  AddHardTag(bar, menu);

  const auto addButton = [&](std::string name, std::string_view icon, kit::Tone tone, float x, ButtonID id) -> Button& {
    Button& button = kit::MakeSquareButton(bar, std::move(name), icon, tone, kit::At(kit::Right, {x, 0}, {128, 128}));
    return kit::Track(button, ScreenID::gameplay, id);
  };
  // Places are centres: 128 wide at -94, the gear ends 30 from the edge, which is `kMargin`, and
  // 16 are left between the two buttons.
  menu._removeAdsBtn = addButton("RemoveAds", "no_ads", kit::Yellow, -238, ButtonID::remove_ads);
  menu._btnSetting = addButton("Settings", "gear", kit::Blue, -94, ButtonID::setting);
}

void AddBarPanel(Node& parent, GameplayMenu& menu) {
  Node& panel = kit::MakeRect(parent, "Bar");
  AddCardBar(parent, panel, BesideBoosters(0), menu);
  menu._characterUiContent = panel;

  // A tap beside the clues leaves the erase mode.
  Node& dim = kit::MakeDim(panel, 0.5F).GetNode();
  // Reaches below the table, over the banner's strip, so that the dimming does not stop short
  // above it.
  kit::Put(dim, kit::Fill(0, 0, 0, -kit::kBannerHeight));
  menu._btnOffErase = dim.Add<Button>();
  menu._dimBoosterErase = dim;
  dim.SetActive(false);
}

// A cat is carried above the pointer, so the fingertip runs below the node, from the card's middle to the seat's
// cushion. Whoever follows it ends with the cat well within the seat's reach.
Node& MakeHand(Node& parent) {
  // As the pivot, this puts the fingertip, 60 from the picture's left and 160 from its foot,
  // exactly 150 below the node. Both poses share it, so the tip stays put when one replaces the
  // other.
  constexpr Vec2 kFingertip{60.0F / 190, 160.0F / 190};
  Node& hand = parent.AddChild("Hand");
  for (const char* pose : {"Icons/hand_press", "Icons/hand_move"}) {
    kit::MakePicture(hand, pose, {kit::Middle, kit::Middle, kFingertip, {0, -150}, {190, 190}});
  }
  hand.SetActive(false);
  return hand;
}

Node& MakeHardBanner(Node& parent) {
  Node& banner = kit::MakeRect(parent, "HardBanner", kit::At(kit::Top, {0, -kit::kTopBarHeight - 190}, {760, 190}));
  kit::MakeRibbon(banner, "Hard level", kit::Purple, kit::Sized(760, 190));
  for (const float x : {-350.0F, 350.0F}) {
    kit::AddPulse(kit::MakePicture(banner, "Icons/flame", kit::At({x, 24}, {190, 190})).GetNode(), 0.12F);
  }
  // Pops up in 0.35 s, holds until 3.15 s and is gone by 3.45 s, just before the clip ends.
  const Curve size{{0, 0}, {0.35F, 1, Ease::OutBack}, {3.15F, 1}, {3.45F, 0, Ease::InBack}};
  banner.Add<Animator>().AddState("show", {.length = 3.5F, .tracks = {{banner, Scale, size}}});
  banner.SetActive(false);
  return banner;
}

void AddWinEffects(Node& parent, GameplayMenu& menu) {
  // Hangs under the UI rather than in the stage, so the stage's mask does not cut the sparks.
  Node& sky = kit::MakeRect(parent, "Fireworks", kStage);
  kit::MakeFirework(sky, {-290, 210}, kit::Pink.face);
  kit::MakeFirework(sky, {300, 250}, kit::Blue.face, 0.2F);
  kit::MakeFirework(sky, {0, 130}, kit::Yellow.face, 0.45F);
  sky.SetActive(false);
  menu._winEffects = {sky};
}

void BuildGamePlayScene(Node& scene) {
  const SceneFrame frame = AddSceneFrame(scene, kit::Peach, eMusicName::BG_Ingame);
  frame.screens.expected = {eUIName::UnlockBooster, eUIName::VictoryPopup,    eUIName::SettingPopup,
                            eUIName::RevivePopup,   eUIName::AreYouSurePopup, eUIName::LosePopup,
                            eUIName::RefillHeart,   eUIName::MoreBoosterPoup, eUIName::ShopPopup,
                            eUIName::RemoveAdsPopup};
  frame.screens.expectedOverlays = {"StandIns/FullScreenAd"};
  AddGameManager(scene);

  Node& root = kit::MakeRect(frame.canvas, "GameplayMenu", kit::Fill());
  root.Add<ScreenAnalytics>(ScreenID::gameplay);
  // Comes before the parts, since each of them writes its nodes into it.
  auto& menu = root.Add<GameplayMenu>();
  menu._camera = frame.camera;
  // The capture names the camera itself, because `frame` is gone by the time a hard level is
  // announced.
  menu.onHardLevel.Add(frame.camera.Bind([&camera = frame.camera] { camera.background = Color::Hex(0xB9A5EE); }));
  AddStage(AddLevelCanvas(scene, frame), menu);
  AddTopBar(root, menu);

  Node& table = kit::MakeAboveBanner(root, "Table");
  if (API::Instance()->IsRemoveAds()) kit::Put(table, kit::Fill());  // At once, so that nothing is seen to move.
  const Vec2 boosters{kBoostersWidth, kBarHeight};
  // The centre lies 30 + 73 = 103 in from the right and 22 + 135 = 157 up, level with the cards.
  // The left edge is thus 176 from the right, one gap short of where the cards end.
  AddBoosterButtons(table, kit::At(kit::BottomRight, (Vec2(kMargin, kGap) + boosters / 2.0F) * Vec2(-1, 1), boosters),
                    menu);
  // Must stand between the boosters and the clues: its dim then covers the boosters and cards,
  // while the clues and the instruction, added later, stay bright and take their own taps.
  AddBarPanel(table, menu);
  // The foot is 270 + 2 * 22 = 314: one gap under the cards and one above them.
  AddClueList(table, kit::Fill(kMargin, kit::kTopBarHeight + kStageHeight + kGap, kMargin, kBarHeight + 2 * kGap),
              menu);
  AddBoosterInstruction(table, BesideBoosters(kMargin), menu);

  // After the table, so that whatever is put here draws over the clues and cards.
  menu._parentIconChar = kit::MakeRect(root, "Lifted");
  menu._tutLv1 = MakeHand(root);
  menu.hardUI = MakeHardBanner(root);
  AddWinEffects(root, menu);
  // Last of all, so that while shown it lies over everything else in the menu.
  menu._blockClick = kit::MakeBlocker(root).GetNode();
  menu._blockClick->SetActive(false);
}

}  // namespace

void RegisterGamePlay(Catalog& catalog) {
  catalog.scenes[SceneLoadManager::nameSceneGamePlay] = BuildGamePlayScene;
  // One builder serves every path with this prefix: the path names the level's JSON, so levels
  // differ in data and not in code.
  catalog.families["Level/"] = [](Node& root, const std::string& path) { BuildLevel(root, Resources::ReadJson(path)); };
  catalog.templates["UI/UnlockBooster"] = BuildUnlockBooster;
}

}  // namespace content
