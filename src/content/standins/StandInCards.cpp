/*
 * Builds the cards that take the place of real ads and of the store's purchase sheet. The banner
 * and the box are views that block only their own area, while the other three are modal and shield
 * the whole screen. The cards have no logic: texts left empty and rows left hidden are for whoever
 * opens them to fill and switch. Since parts are looked up by name, renaming a node here breaks
 * that lookup.
 */
#include "content/standins/StandInCards.h"

#include "content/kit/Kit.h"
#include "engine/ui/EventSystem.h"

namespace content {
namespace {

using namespace kit;

// On a phone these are other apps' windows, so nothing of the game's draws above them.
constexpr int kViewOrder = 900, kCardOrder = 910;
constexpr Color kStripText = Color::Hex(0xE2D3D8);

void AddModalOverlay(Node& root) {
  // Ten above the views, so a banner that is still up can neither cover a modal card nor be
  // pressed through it.
  AddOverlay(root, kCardOrder);
  root.Add<InputShield>();
}

Node& MakeView(Node& root, const Place& place) {
  AddOverlay(root, kViewOrder);
  // Catches touches within its own rectangle only; the game around it stays in play.
  Image& view = MakeBlocker(root, "View", place);
  view.color = Night;  // As the game's own strip is, veiled or not, so that a banner on it shows no edge.
  return view.GetNode();
}

void BuildBanner(Node& root) {
  // Narrower than the screen, as real ones are, which leaves the game room for a button beside it.
  Node& view = MakeView(root, At(Bottom, {0, kBannerHeight / 2}, {800, kBannerHeight}));
  MakeText(view, "Mark", "Test ad", Plain(40, TextAlign::Center, kStripText));
}

void BuildMrec(Node& root) {
  Node& view = MakeView(root, Sized(780, 650));
  MakeCat(view, "sleep", {"cat2_2"}, 1.6F, {0, 70});
  MakeText(view, "Mark", "Test ad", Plain(48, TextAlign::Center, kStripText), BottomBand(50, 80));
  // The cat goes on breathing when the game has stopped its time.
  AnimateInRealTime(view);
}

void MakeCommercial(Node& parent) {
  // A point 170 above the centre, from which all the parts are placed: the slogan at 500 ends up
  // 670 above the centre, and the small print at -570 ends up 400 below it.
  Node& picture = MakeRect(parent, "Commercial", At({0, 170}, {0, 0}));
  // First, so that the rays stay behind the cushion, and the cushion in turn behind the cat.
  MakeSunburst(picture, {0, 0}, 820, White.WithAlpha(0.55F));
  MakePicture(picture, "Home/cushion", At({0, -300}, {705, 285}));
  MakeCat(picture, "sleep", {"cat2_2"}, 2.6F, {0, 10});
  MakePicture(picture, "Home/yarn", At({-370, -430}, {216, 136}));
  MakeText(picture, "Slogan", "Try a nap today!", Outlined(104), At({0, 500}, {1000, 140}));
  MakeText(picture, "SmallPrint", "Free, and loved by ten cats in ten.", Plain(48), At({0, -570}, {1000, 70}));
  AnimateInRealTime(picture);
}

void MakeRewardStatus(Node& parent) {
  Node& status = MakeShape(parent, "Reward", Shape::Panel, Cream, At(Bottom, {0, 500}, {780, 170})).GetNode();

  // Both rows lie in the same place on the panel, so just one may be on at a time. "Waiting" is on
  // at the start.
  Node& waiting = MakeRow(status, "Waiting", 28);
  MakeWord(waiting, "Caption", "Stay for your reward", Plain(52));
  // Empty until a number is written into it.
  MakeBadge(waiting, "Countdown", "", Sized(110, 110));

  Node& earned = MakeRow(status, "Earned", 28);
  MakePicture(earned, "Icons/check", Sized(100, 100));
  MakeWord(earned, "Caption", "Reward earned!", Plain(56));
  // To be switched on when "Waiting" is switched off; showing both would print one caption over
  // the other.
  earned.SetActive(false);
}

void BuildFullScreenAd(Node& root) {
  AddModalOverlay(root);
  // Fills the screen, so nothing of the game shows around the commercial.
  MakeBlocker(root, "Backdrop").color = Lilac;
  MakeCommercial(root);
  MakeRibbon(root, "Test ad", Purple, At(Top, {0, -220}, {560, 150}));
  MakeRewardStatus(root);
  // Reaches from 180 to 340 above the bottom. The reward panel starts at 500 - 85 = 415, so the
  // two stay apart.
  MakeButton(root, "Close", Blue, At(Bottom, {0, 260}, {460, 160}));
}

void BuildPurchaseSheet(Node& root) {
  AddModalOverlay(root);
  const Dialog sheet = MakeDialog(MakeRect(root, "Sheet"), "Test store", Purple);
  // Given a fixed name, so that the lookup does not depend on which icon it starts with.
  MakePicture(sheet.body, "Icons/bag", Sized(420, 320)).GetNode().SetName("Picture");
  // Product and price are empty here and have to be filled in for each purchase.
  MakeText(sheet.body, "Product", "", Plain(64), Sized(780, 80));
  MakeText(sheet.body, "Price", "", Plain(72, TextAlign::Center, Berry), Sized(780, 84));
  Node& well = MakeShape(sheet.body, "Notice", Shape::Well, Lilac, Sized(800, 78)).GetNode();
  MakeText(well, "Mark", "Test purchase: no money is charged", Plain(40), Fill(24, 0, 24, 0));
  MakeButton(sheet.footer, "Cancel", Blue);
  MakeButton(sheet.footer, "Buy", Green);
}

void BuildNotice(Node& root) {
  AddModalOverlay(root);
  // The title is empty, like the message, so one card serves for any notice. Its node is called
  // "Sheet", as the purchase card's is.
  const Dialog dialog = MakeDialog(MakeRect(root, "Sheet"), "", Purple);
  MakeParagraph(dialog.body, "Message", "");
  MakeButton(dialog.footer, "Close", Blue);
}

}  // namespace

void RegisterStandInCards(Catalog& catalog) {
  // The part after "StandIns/" is the card's name to those who open it, and has to match exactly.
  catalog.templates["StandIns/Banner"] = BuildBanner;
  catalog.templates["StandIns/Mrec"] = BuildMrec;
  catalog.templates["StandIns/FullScreenAd"] = BuildFullScreenAd;
  catalog.templates["StandIns/PurchaseSheet"] = BuildPurchaseSheet;
  catalog.templates["StandIns/Notice"] = BuildNotice;
}

}  // namespace content
