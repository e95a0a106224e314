/*
 * Puts together the ad facade and the two app popups, and registers builders for the placeholder
 * ads and the native-ad page. AddAdServices builds its nodes at once under the root it is given,
 * with each overlay and popup switched off and handed to the component that needs it. The
 * registered builders run only when their template is asked for. Builders wire parts by assigning
 * references, so a part that is added to a layout also has to be handed over there.
 */
#include "content/services/AdServices.h"

#include "content/kit/Kit.h"
#include "engine/ui/EventSystem.h"
#include "presentation/buttons/AndroidBackButton.h"
#include "services/ads/API.h"
#include "services/ads/AdsFake.h"
#include "services/ads/MaxManager.h"
#include "services/ads/NativeFull.h"
#include "services/analytics/ScreenAnalytics.h"
#include "services/app/FBManager.h"
#include "services/app/InternetChecker.h"
#include "services/app/InternetPopUp.h"
#include "services/app/NewVersionChecker.h"
#include "services/app/NewVersionUpdatePopup.h"

namespace content {
namespace {

using namespace kit;
using namespace ZazeVaze;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

/// Where a network's own ads would be: above everything of the game's.
constexpr int kPlaceholderOrder = 900;

/// A canvas that, once switched on, keeps all input from what lies beneath it.
Node& MakeShield(Node& parent, std::string name, int order) {
  Node& canvas = MakeOverlay(parent, std::move(name), order);
  canvas.Add<InputShield>();
  // Off from the start, or it would take the input from everything below its order as soon as the
  // scene runs.
  canvas.SetActive(false);
  return canvas;
}

void MakeLoadingOverlay(API& api) {
  Node& overlay = MakeShield(api.GetNode(), "Loading", kAdOverlayOrder);
  MakeDim(overlay, 0.7F);
  Node& panel = MakeShape(overlay, "Panel", Shape::Dialog, Cream, Sized(700, 780)).GetNode();
  MakeSeatedCat(panel, "idle", {"cat1_1"}, {0, 130});
  // The API keeps this text as well as the overlay, so the wording can change while the overlay is
  // up.
  api.loadingInfoText = MakeText(panel, "Info", "LOADING...", Plain(60), At({0, -165}, {620, 90}));
  MakePawTrail(panel, At({0, -270}, {0, 0}), Pink.face);
  // Keeps the cat and the paws moving even while game time stands still.
  AnimateInRealTime(overlay);
  api.loadingObj = overlay;
}

void BuildFacade(Node& node) {
  // Only sets aside the layer at order 900; nothing is put on it here.
  MakeOverlay(node, "Placeholders", kPlaceholderOrder);
  auto& api = node.Add<API>();
  api.SetShowToast(true);
  // The network's manager sits on the facade's own node and is the one entry in the list.
  api.SetListAdsManager({node.Add<MaxManager>()});
  api.rewardShield = MakeShield(node, "RewardShield", kAdOverlayOrder);
  MakeLoadingOverlay(api);
}

Node& MakeNoInternetPopup(Node& parent) {
  // Above the update popup, which is no use offline.
  Node& canvas = MakeShield(parent, "NoInternetPopup", kAlertOrder + 1);
  // The dialog gets a child node of its own, which leaves the canvas to carry the shield and the
  // popup component.
  const Dialog dialog = MakeDialog(MakeRect(canvas, "Dialog"), "No internet");
  // The icon hangs on the portrait, so its offset counts from the cat and not from the dialog.
  Node& portrait = MakeSeatedCat(dialog.body, "sad", {"cat0_2"});
  AddBob(MakePicture(portrait, "Icons/wifi_off", At({265, 115}, {160, 160})).GetNode());
  MakeParagraph(dialog.body, "Message", "The cats can't find the network.\nPlease check your connection.");
  canvas.Add<InternetPopUp>().retryButton = MakeButton(dialog.footer, "Retry", Green);
  AnimateInRealTime(canvas);
  return canvas;
}

Node& MakeNewVersionPopup(Node& parent) {
  Node& canvas = MakeShield(parent, "NewVersionPopup", kAlertOrder);
  const Dialog dialog = MakeDialog(MakeRect(canvas, "Dialog"), "New version", Blue);
  Node& portrait = MakeSeatedCat(dialog.body, "ui_win", {"cat3_1"});
  AddBob(MakePicture(portrait, "Icons/update", At({275, 115}, {150, 150})).GetNode());
  MakeParagraph(dialog.body, "Message", "We've plumped the cushions!\nA newer Cushion Club\nis waiting in the store.");

  auto& popup = canvas.Add<NewVersionUpdatePopup>();
  popup.laterBtn = MakeButton(dialog.footer, "Later", Blue);
  popup.updateBtn = MakeButton(dialog.footer, "Update", Green);
  // The back button acts on Later, so that pressing it puts the update off and never starts it.
  popup.laterBtn->GetNode().Add<AndroidBackButton>();
  canvas.Add<ScreenAnalytics>(ScreenID::new_version);
  Track(*popup.laterBtn, ScreenID::new_version, ButtonID::no_thanks);
  Track(*popup.updateBtn, ScreenID::new_version, ButtonID::update);
  AnimateInRealTime(canvas);
  return canvas;
}

void BuildBannerAdsFake(Node& root) {
  Put(root, BottomBand(0, kBannerHeight));
  // The strip catches touches, so a tap on the placeholder does not reach a button of the game
  // beneath it.
  MakeFlat(root, "Strip", Night).raycastTarget = true;
  root.Add<AdsFake>().titleAds = MakeText(root, "Title", "", Plain(44, TextAlign::Center, Lilac));
}

void BuildFullScreenAdsFake(Node& root) {
  root.Stretch();
  root.Add<InputShield>();
  // The sky covers the whole root and catches touches, so nothing behind the ad can be pressed
  // through the space around the panel.
  MakeSky(root).raycastTarget = true;
  Node& panel = MakeShape(root, "Panel", Shape::Dialog, Cream, Sized(900, 1000)).GetNode();
  MakeSeatedCat(panel, "sleep", {"cat4_1"}, {0, 170});
  MakeText(panel, "Note", "A placeholder: no ad is shown here.", Plain(40, TextAlign::Center, SoftInk),
           At({0, -120}, {780, 60}));

  auto& ad = root.Add<AdsFake>();
  ad.titleAds = MakeRibbon(panel, "", Purple, At(Top, {0, 0}, {700, 160}));
  ad.timeText = MakeText(panel, "Time", "", Plain(150), At({0, -300}, {780, 200}));
  // Placed from the root's centre, below the panel: the panel ends at -500, and the button reaches
  // from -560 to -720.
  ad.closeButton = MakeButton(root, "Close", Green, At({0, -640}, {370, 160}));
  AnimateInRealTime(root);
}

NativeAdsItem& MakeNativeAdsItem(Node& parent) {
  Node& panel = MakeShape(parent, "Ad", Shape::Dialog, Cream, Sized(900, 1240)).GetNode();
  auto& item = panel.Add<NativeAdsItem>();
  item.adNativePanel = panel;
  item.adIcon = MakePicture(panel, "Icons/coin", At(TopLeft, {130, -130}, {140, 140}));
  item.tmpAdHeadline =
      MakeText(panel, "Headline", "Advertisement", Plain(56, TextAlign::Left), At(TopLeft, {490, -100}, {520, 70}));
  item.tmpAdAdvertiser = MakeText(panel, "Advertiser", "Sponsored", Plain(38, TextAlign::Left, SoftInk),
                                  At(TopLeft, {490, -165}, {520, 50}));
  item.adChoices = MakePicture(panel, "Icons/video", At(TopRight, {-90, -100}, {72, 72}));
  // Leaves 240 free above for the header and 290 below. The action button's top edge is at 160 +
  // 80 = 240 from the bottom, which keeps a gap of 50.
  item.adImageContent = MakeShape(panel, "Content", Shape::Panel, Lilac, Fill(60, 240, 60, 290));
  MakeSeatedCat(item.adImageContent->GetNode(), "idle", {"cat2_2"});
  Node& action = MakeRaised(panel, "Action", Green, At(Bottom, {0, 160}, {520, 160})).GetNode();
  item.tmpAdCallToAction = MakeText(action, "Text", "Learn more", Outlined(60), Fill(30, 0, 30, 16));
  return item;
}

void BuildNativeFull(Node& root) {
  root.Stretch();
  MakeSky(root).raycastTarget = true;
  auto& page = root.Add<NativeFull>();
  page._item = MakeNativeAdsItem(root);
  // The countdown and the cross lie on the same button face, one over the other. Both are handed
  // to the page, since they are not meant to be read together.
  page._btnClose = MakeBlankButton(root, "Close", Pink, At(TopRight, {-100, -130}, {124, 124}));
  page._txtTime = MakeText(page._btnClose->GetNode(), "Time", "", Outlined(64), Fill(0, 0, 0, 12));
  page._imgClose = MakePicture(page._btnClose->GetNode(), "Icons/close", At({0, 6}, {72, 72}));
  AnimateInRealTime(root);
}

}  // namespace

void AddAdServices(Node& root) {
  BuildFacade(root.AddChild("API"));
  root.AddChild("FBManager").Add<FBManager>();

  Node& internet = root.AddChild("InternetChecker");
  // The popup hangs under its checker, not the other way round: switching the popup off leaves the
  // checker's node active.
  internet.Add<InternetChecker>().noInternetPopup = MakeNoInternetPopup(internet);
  Node& version = root.AddChild("NewVersionChecker");
  version.Add<NewVersionChecker>().newVersionUpdatePopup = MakeNewVersionPopup(version);
}

void RegisterAdTemplates(Catalog& catalog) {
  // The keys have to match the names that the templates are asked for by, letter for letter.
  // Registering a key again replaces its builder.
  catalog.templates["BannerAdsFake"] = BuildBannerAdsFake;
  catalog.templates["FullScreenAdsFake"] = BuildFullScreenAdsFake;
  catalog.templates["UI/NativeFull"] = BuildNativeFull;
}

}  // namespace content
