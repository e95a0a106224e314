/*
 * Builds four tool scenes: a developer panel, an ad tester, a product list writer and an example
 * of the publisher's SDK. Each builder adds the tool's component, fills in the controls or data it
 * works with and binds the command buttons to its methods, so the actions themselves belong to the
 * components. The panel and ad scenes start with the persistent root; the other two do without it.
 */
#include "content/developer/DeveloperFrame.h"
#include "content/developer/DeveloperScenes.h"
#include "content/scenes/PersistentRoot.h"
#include "engine/scene/Resources.h"
#include "presentation/items/TextData.h"
#include "screens/developer/AdsTesting.h"
#include "screens/developer/HideUIHack.h"
#include "screens/developer/IAPGenlistIDs.h"
#include "screens/developer/MenuHack.h"
#include "sdk/example/PVSDKExampleController.h"

using namespace kit;
using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace content {
namespace {

// The panel's order is the midpoint of the curtain's and the toasts', so it lies between the two.
// Whole-number division needs them at least two apart for that.
constexpr int kSceneryOrder = 1, kPanelOrder = (kCurtainOrder + kToastOrder) / 2;

// The open button is outside Content and the whole dialog is inside it, so switching Content off
// hides the dialog and leaves the button to bring it back.
void MakeMenuHack(Node& parent) {
  Node& root = MakeOverlay(parent, "MenuHack", kPanelOrder);
  auto& panel = root.Add<MenuHack>();
  // Beside the settings button, where it covers nothing of a level's picture.
  panel._btnOpenMenu = MakeSquareButton(root, "Open", "paw", Purple, At(TopRight, {-236, -88}, {124, 124}));
  panel.Content = MakeRect(root, "Content");
  panel.Content->SetActive(false);

  const Dialog dialog = MakeDialog(*panel.Content, "Developer", Purple);
  Node& coins = MakeRow(dialog.body, "Coins", 24);
  panel._inputCoin = MakeInputField(coins, "CoinField", "Coins", Sized(390, 130));
  panel._btnSetCoin = MakeButton(coins, "Set coins", Green, Sized(366, 130));
  Node& level = MakeRow(dialog.body, "Level", 24);
  panel._inputLevel = MakeInputField(level, "LevelField", "Level", Sized(390, 130));
  panel._btnLoadLevel = MakeButton(level, "Load level", Green, Sized(366, 130));
  panel._toggleHideUI = MakeToggle(dialog.body, "Hide the UI", Sized(780, 120));
  panel._btnHide = MakeButton(dialog.footer, "Close", Blue);
}

void MakeCounter(Node& parent, std::string name, std::string_view icon, TextType type) {
  Node& pill = MakeShape(parent, std::move(name), Shape::Pill, White, Sized(380, 92)).GetNode();
  // The icon is centred 20 in from the pill's left end and is 112 across, so it hangs over that
  // end by 36 and over top and bottom by 10. The text starts at 80, just past the icon's edge at
  // 76.
  MakePicture(pill, icon, At(Left, {20, 0}, {112, 112}));
  MakeText(pill, "Count", "", Plain(48), Fill(80, 0, 24, 0)).GetNode().Add<TextData>().textType = type;
}

// On a canvas of its own, as a level's picture is: the cat stays when the UI goes, and the marked counters do not.
void MakeScenery(Node& scene) {
  Node& scenery = MakeOverlay(scene, "Scenery", kSceneryOrder);
  MakeSeatedCat(scenery, "idle", {"cat2_2", "glasses"}, {0, 70});
  Node& counters = MakeRow(scenery, "Counters", 70, At({15, -270}, {0, 0}));
  counters.Add<HideUIHack>();
  MakeCounter(counters, "Coins", "Icons/coin", TextType::Coin);
  MakeCounter(counters, "Level", "Icons/star", TextType::Level);
}

// The ad is made after the "Room for a native ad" text and covers it, so closing the ad uncovers
// the text. Closing only hides the node, so the same one can be shown again through the reference
// returned here.
Node& MakeNativeSlot(Node& body) {
  Node& tray = MakeTray(body, "NativeSlot", 190);
  MakeText(tray, "Empty", "Room for a native ad", Plain(40, TextAlign::Center, SoftInk));
  Node& ad = MakeShape(tray, "NativeAd", Shape::Panel, Lilac).GetNode();
  MakeCat(ad, "sleep", {"cat2_2"}, 0.62F, {-330, 0});
  MakeText(ad, "Headline", "Test ad: try a nap today!", Plain(44), Fill(200, 0, 150, 0));
  MakeCloseButton(ad, At(Right, {-85, 0}, {120, 120})).onClick.Add(Unowned([shown = Ref(ad)] {
    shown->SetActive(false);
  }));
  return ad;
}

}  // namespace

void BuildMenuHackScene(Node& scene) {
  AddPersistentRoot(scene);
  // App is looked up in the scene, so the persistent root has to be added first. The panel hangs
  // there, not on the frame's canvas, to stay when a level is loaded.
  MakeMenuHack(*scene.Find("App"));
  // With a headroom of 250 the ribbon's top edge is at 250 - 75 = 175, clear of the open button,
  // which ends at 88 + 62 = 150. The usual 130 would put the ribbon's edge at 55, level with the
  // button.
  const DeveloperFrame frame = AddDeveloperFrame(
      scene, "Developer panel",
      "The paw opens the panel. It stays with you when you load a level, and while it does there are no ads.",
      /*headroom=*/250);
  // An empty box that holds 760 units of the column open, because the scenery is on a canvas of
  // its own and takes no part in the page's layout.
  MakeRect(frame.body, "RoomForScenery", Sized(0, 760));
  MakeScenery(scene);
}

void BuildAdsTestingScene(Node& scene) {
  AddPersistentRoot(scene);
  Node& body = AddDeveloperFrame(scene, "Ads", "The game's own rules decide what is shown.").body;
  auto& screen = body.Add<AdsTesting>();
  Node& switches = MakeColumn(body, "Switches", 0);
  screen._toggleNoAds = MakeToggle(switches, "Remove ads", Sized(560, 120));
  screen._toggleNoAdsFull = MakeToggle(switches, "Remove all ads", Sized(560, 120));
  screen._toggleTestBackfill = MakeToggle(switches, "Test backfill", Sized(560, 120));

  Node& fullScreen = MakeCommandRow(body);
  MakeCommand(fullScreen, "Rewarded", Yellow, screen.Bind(&AdsTesting::ShowReward));
  MakeCommand(fullScreen, "Interstitial", Yellow, screen.Bind(&AdsTesting::ShowInter));
  Node& banners = MakeCommandRow(body);
  MakeCommand(banners, "Banner", Green, screen.Bind(&AdsTesting::ShowBanner));
  MakeCommand(banners, "Collapsible", Green, screen.Bind(&AdsTesting::ShowCollBanner));
  Node& others = MakeCommandRow(body);
  MakeCommand(others, "Hide banner", Blue, screen.Bind(&AdsTesting::HideBanner));
  MakeCommand(others, "Native", Blue, screen.Bind(&AdsTesting::ShowNative));
  screen._nativeAds = MakeNativeSlot(body);
}

void BuildProductListScene(Node& scene) {
  Node& body = AddDeveloperFrame(scene, "Product list", "Opening this scene writes iap.csv.").body;
  auto& tool = body.Add<IAPGenlistIDs>();
  // No button here asks for the file to be written, so the component needs its products while the
  // scene is being built. The rows below read the same list, and so show what the tool was given.
  tool.iAPProducts = Resources::ReadJson("Developer/ProductList").As<std::vector<IAPGenlistIDs::IAPProduct>>();

  Node& list = *MakeScrollView(MakeTray(body, "Products", 1080), "List", Axis::Vertical, Fill(8)).content;
  list.Add<LinearLayoutGroup>(Axis::Vertical).padding = {0, 20, 0, 20};
  for (const IAPGenlistIDs::IAPProduct& product : tool.iAPProducts) {
    Node& row = MakeRect(list, product.id, Sized(800, 64));
    MakeText(row, "Name", product.name, Plain(42, TextAlign::Left));
    MakeText(row, "Price", product.defaultPrice, Plain(42, TextAlign::Right));
  }
}

void BuildSdkExampleScene(Node& scene) {
  using Example = PVSDKExampleController;
  Node& body = AddDeveloperFrame(scene, "PavoSDK", "The publisher's wrapper, on its own.").body;
  auto& example = body.Add<Example>();
  example.rewardedAdUnitId = Resources::ReadJson("Developer/SdkExample")["rewardedAdUnitId"].As<std::string>();

  Node& tools = MakeCommandRow(body);
  MakeCommand(tools, "Track events", Green, example.Bind(&Example::OnBtnTrackAEvent));
  MakeCommand(tools, "Debugger", Blue, example.Bind(&Example::OnBtnShowDebugScreen));
  Node& rewarded = MakeCommandRow(body);
  MakeCommand(rewarded, "Load rewarded", Yellow, example.Bind(&Example::OnBtnLoadRewarded));
  MakeCommand(rewarded, "Show rewarded", Yellow, example.Bind(&Example::OnBtnShowRewarded));
  MakeCommand(body, "Force a crash", Pink, example.Bind(&Example::OnBtnForceACrash));

  MakeText(body, "Note", "These are left for a host to fill in:", Plain(42, TextAlign::Center, SoftInk),
           Sized(900, 110));
  // Grey sets apart the commands that the note above speaks of. They are bound like the others, so
  // a press still reaches the example.
  Node& interstitial = MakeCommandRow(body);
  MakeCommand(interstitial, "Load interstitial", Grey, example.Bind(&Example::OnBtnLoadInterstitial));
  MakeCommand(interstitial, "Show interstitial", Grey, example.Bind(&Example::OnBtnShowInterstitial));
  Node& banner = MakeCommandRow(body);
  MakeCommand(banner, "Create banner", Grey, example.Bind(&Example::OnBtnCreateBanner));
  MakeCommand(banner, "Show banner", Grey, example.Bind(&Example::OnBtnShowBanner));
  MakeCommand(body, "Hide banner", Grey, example.Bind(&Example::OnBtnHideBanner));
}

}  // namespace content
