/*
 * Builds four sample scenes: queued notices, pooled skeletons and effects, a pager with a tab bar,
 * and two tables. Each builder makes its frame, adds the components it shows off and fills in
 * their fields, and where there are command buttons it binds them to what they start. The skeleton
 * and pager scenes first add the persistent root, while the notices and tables do without it.
 * Templates for notices and pooled objects are handed over as functions, not run here.
 */
#include "content/developer/DeveloperFrame.h"
#include "content/developer/DeveloperScenes.h"
#include "content/home/Paging.h"
#include "content/scenes/PersistentRoot.h"
#include "content/scenes/SceneFrame.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "foundation/spreadsheets/Example.h"
#include "presentation/pool/PoolingManager.h"
#include "presentation/sample/MyComponent.h"
#include "presentation/sample/PopupManager.h"
#include "presentation/sample/PopupManager2.h"
#include "presentation/sample/PopupTypes.h"
#include "presentation/skeletal/SpinePooling.h"
#include "presentation/skeletal/SpineSequence.h"
#include "presentation/skeletal/VfxPooling.h"

using namespace kit;
using namespace TovixUlts;
using namespace ZazeVaze;

namespace content {
namespace {

// The pools' keys are the game's, so this scene borrows two and gives them templates of its own.
constexpr ePrefabPool kKittens = ePrefabPool::CoinHome, kFireworks = ePrefabPool::StarFlyHome;

// Fills a notice's root with its card, icon and text, and returns the empty label so that a caller
// can hand it to the notice's component. The card goes first, to lie behind the other two.
Label& MakeNotice(Node& root, std::string_view icon, Color fill) {
  // It slides in by 5 units a frame, so it starts only a little way to the left.
  Put(root, At({-150, -20}, {820, 140})).Add<CanvasGroup>();
  MakeShape(root, "Card", Shape::Panel, fill);
  MakePicture(root, icon, At(Left, {80, 0}, {92, 92}));
  return MakeText(root, "Text", "", Plain(40, TextAlign::Left), Fill(150, 0, 36, 0));
}

template <class Manager>
Manager& MakeNoticeBoard(Node& body, std::string name) {
  // A new notice reaches left to -150 - 410 = -560 and the board ends at -444, so the mask cuts
  // off the first 116 units until the notice has slid in.
  Node& board = MakeRect(MakeTray(body, std::move(name), 300), "Board", Fill(6));
  board.Add<Mask>();
  return board.Add<Manager>();
}

void BuildKitten(Node& root) {
  auto& kitten = root.Add<SpinePooling>();
  kitten._spineUtils = MakeCat(root, "idle", {"cat5_4", "bell"}, 0.8F);
  kitten._nameAnim = "happy_seat";
}

void BuildFirework(Node& root) {
  ParticleSystem& firework = MakeFirework(root, {0, 0}, Pink.face);
  // Playing is left to VfxPooling, so the firework must not also start by itself when shown.
  firework.playOnShown = false;
  root.Add<VfxPooling>()._particleSystem = firework;
}

/// Takes an object from a pool, and leaves it somewhere on the stage for a while.
Action Spawning(ePrefabPool pool, Component& stage) {
  return stage.Bind([pool, &node = stage.GetNode()] {
    // The spot is picked in the stage's own coordinates, up to 330 of its 450 units from the
    // middle, and turned into world ones for the pool.
    const Vec2 place = node.ToWorld().Point({Random::Range(-330.0F, 330.0F), 0});
    PoolingManager::Instance()->GetObject(pool, &node, place)->Disable(2.5F);
  });
}

void MakePerformer(Node& tray, std::string_view caption, float x, std::vector<std::string> skins, bool repeats) {
  SpineUtils& cat = MakeCat(tray, "idle", std::move(skins), 1.15F, {x, 35});
  cat.GetNode().SetName(std::string(caption));
  auto& sequence = cat.GetNode().Add<SpineSequence>();
  sequence._spineUtils = cat;
  sequence._sequence = {"happy_seat", "ui_win", "sleep"};
  sequence._loopSequence = repeats;
  MakeText(tray, "Caption", caption, Plain(40), At(Bottom, {x, 48}, {420, 50}));
}

void MakeSamplePage(Node& room, std::string_view title, Color ground, std::string animation,
                    std::vector<std::string> skins) {
  MakeFlat(room, "Ground", ground);
  MakeRibbon(room, title, Purple, At(Top, {0, -330}, {620, 150}));
  MakeSeatedCat(room, std::move(animation), std::move(skins)).SetScale(1.6F);
  MakeText(room, "Hint", "Swipe, or tap a tab", Plain(52), At({0, -480}, {900, 70}));
}

}  // namespace

void BuildPopupSampleScene(Node& scene) {
  Node& body = AddDeveloperFrame(scene, "Notices", "Press a few times: each waits its turn.").body;
  auto& plain = MakeNoticeBoard<PopupManager>(body, "Plain");
  plain.popupPrefab = [](Node& root) { MakeNotice(root, "Icons/gift", White); };
  MakeCommand(body, "Plain notice", Green, plain.Bind(&PopupManager::OnShowPopup));

  auto& pooled = MakeNoticeBoard<PopupManager2>(body, "Pooled");
  pooled.popupPrefabs = {
      [](Node& root) { root.Add<PopupType>().title = MakeNotice(root, "Icons/star", White); },
      [](Node& root) { root.Add<PopupType1>().message = MakeNotice(root, "Icons/clock", Sky); },
      [](Node& root) {
        MakeNotice(root, "Icons/heart", Lilac);
        root.Add<PopupType2>();
      },
  };
  // One size for each template above, in the same order, so the heart notice gets two copies and
  // the others one.
  pooled.poolSizes = {1, 1, 2};
  pooled.autoAnimation = true;

  auto& tester = body.Add<MyComponent>();
  tester.myData = {"Whiskers", 24};
  tester.otherData = {"Paws", 4};
  tester.popupManager2 = pooled;
  Node& commands = MakeCommandRow(body);
  MakeCommand(commands, "Pooled notice", Green, tester.Bind(&MyComponent::OnClick));
  MakeCommand(commands, "Print data", Blue, tester.Bind(&MyComponent::Print));
}

void BuildSkeletonsScene(Node& scene) {
  AddPersistentRoot(scene);
  Node& body = AddDeveloperFrame(scene, "Skeletons", "These play whenever they are shown.").body;
  // The PoolingManager is looked up in the scene, so the persistent root has to be added before
  // this. Assigning the list replaces whatever it held, which leaves just these two keys to ask
  // for, with two objects each.
  scene.GetInChildren<PoolingManager>()->Serializers.poolAsset = {{kKittens, {BuildKitten}, 2},
                                                                  {kFireworks, {BuildFirework}, 2}};

  Node& performers = MakeRect(MakeTray(body, "Sequences", 420), "Performers");
  MakePerformer(performers, "Round and round", -215, {"cat1_1", "partyhat"}, true);
  MakePerformer(performers, "Once through", 215, {"cat3_3", "bowtie"}, false);
  ParticleSystem& hearts = MakeBurst(performers, "small_heart", Pink.face);
  hearts.playOnShown = false;
  performers.Add<VfxPlayer>()._particleSystem = hearts;
  // Hiding and showing the parent shows everything beneath it anew, which is what starts the
  // sequences and the hearts again. The button sits outside `performers`, so it stays in view.
  MakeCommand(body, "Start over", Blue, Unowned([shown = Ref(performers)] {
                shown->SetActive(false);
                shown->SetActive(true);
              }));

  // Spawning binds to a component and takes the node from it, so the tray is passed on as its
  // Image.
  Image& stage = *MakeTray(body, "Stage", 280).Get<Image>();
  Node& commands = MakeCommandRow(body);
  MakeCommand(commands, "Pooled kitten", Green, Spawning(kKittens, stage));
  MakeCommand(commands, "Pooled firework", Green, Spawning(kFireworks, stage));
}

void BuildSnapScrollScene(Node& scene) {
  AddPersistentRoot(scene);
  // No banner comes, so the room that is left for one takes the tab bar's colour.
  Node& canvas = AddSceneFrame(scene, Peach).canvas;
  auto& pager = canvas.AddChild("Pager").Add<SnapScroll::ScrollSnapRect2>();
  DressPager(pager, 0);
  MakeSamplePage(AddPage(pager, "PlayPage"), "Play time", Sky, "ui_win", {"cat1_1", "bandana"});
  MakeSamplePage(AddPage(pager, "TeaPage"), "Tea time", Sand, "idle", {"cat4_0", "tophat"});
  MakeSamplePage(AddPage(pager, "NapPage"), "Nap time", Lilac, "sleep", {"cat6_4"});

  auto& bar = MakeAboveBanner(canvas, "Footer").AddChild("TabBar").Add<SnapScroll::SnapGroupButton>();
  Node& tabs = DressTabBar(bar, pager);
  // Tabs go in the order of the pages added above, since neither names the other. Only the first
  // pair spells out its type; the braces after it take theirs from that one.
  for (const auto& [name, icon] : {std::pair{"Play", "star"}, {"Tea", "heart"}, {"Nap", "clock"}}) {
    DressTab(tabs.AddChild(name).Add<SnapScroll::HomeButton>(), bar, icon);
  }
}

void BuildSpreadsheetsScene(Node& scene) {
  Node& body = AddDeveloperFrame(scene, "Spreadsheets", "MstItems, and then TestItems.").body;
  auto& example = body.Add<Example>();
  example.mstItems = Resources::Load<MstItems>("Developer/MstItems");
  example.testItems = Resources::Load<TestItems>("Developer/TestItems");

  TextStyle style = Wrapped(42, TextAlign::Left);
  style.anchor = TextAnchor::Top;
  // Line height is a multiple of the text size: 1.7 * 42 = 71.4 units, so about seven rows fit the
  // 580 - 2 * 40 = 500 left inside the tray.
  style.lineHeight = 1.7F;
  example.text = MakeText(MakeTray(body, "Tables", 580), "Rows", "", style, Fill(40));
  MakeSeatedCat(body, "idle", {"cat7_5", "glasses"});
}

}  // namespace content
