/*
 * Builds the three popups that offer hearts, lives or boosters for coins or for an advert. Each
 * lays out a dialog, adds the popup's component and fills its fields, and then tracks the buttons
 * under that popup's screen. The offers themselves come from MakeCoinDeal and MakeAdDeal, and
 * stand in a column from MakeDeals that ignores presses for a moment after it is shown. What a
 * press does is left to the components.
 */
#include "content/popups/OfferPopups.h"

#include "content/home/CurrencyBar.h"
#include "content/kit/Kit.h"
#include "screens/offers/LoseHeartPopup.h"
#include "screens/offers/MoreBoosterPopup.h"
#include "screens/offers/MoreHeartPopup.h"
#include "services/analytics/ScreenAnalytics.h"

namespace content {
namespace {

using namespace kit;
using ZazeVaze::ScreenAnalytics;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

/// A wide button: what the player gets on the left, and what it takes on a ticket to the right.
struct Deal {
  Button& button;
  // Kept by a caller whose popup writes the price itself; the others take only the button.
  Label& price;
};

// The label keeps 350 clear at the right for the ticket. The ticket's middle is 190 in from that
// edge and it is 290 wide, so it reaches 190 + 145 = 335 inward and stays clear of the text. Widen
// one and the other must give way.
Deal MakeDeal(Node& parent, std::string name, std::string_view gain, Tone tone, std::string_view icon,
              std::string_view price) {
  Button& button = MakeBlankButton(parent, std::move(name), tone, Sized(740, 170));
  MakeText(button.GetNode(), "Label", gain, Outlined(68), Fill(40, 0, 350, 16));
  Node& ticket = MakeShape(button.GetNode(), "Ticket", Shape::Pill, Cream, At(Right, {-190, 8}, {290, 92})).GetNode();
  Node& row = MakeRow(ticket, "Row", 14);
  MakePicture(row, icon, Sized(66, 66));
  return {button, MakeWord(row, "Price", price, Plain(54))};
}

// The revive popup passes its fixed price. The other two leave it out and hand the price label to
// their component.
Deal MakeCoinDeal(Node& parent, std::string_view gain, std::string_view price = "") {
  return MakeDeal(parent, "ForCoins", gain, Green, "Icons/coin", price);
}

// The price is a fixed word, so no caller keeps its label.
Deal MakeAdDeal(Node& parent, std::string_view gain) {
  return MakeDeal(parent, "ForAd", gain, Yellow, "Icons/video", "Free");
}

/// An offer can open under the finger that asked for it, and the second half of a double tap must buy nothing.
class DoubleTapGuard : public Component {
 private:
  static constexpr double kSeconds = 0.2;

  void OnShown() override { StartRoutine(Arm()); }

  // The group is used at once, so it must already be on this node. It covers the deals alone,
  // which leaves the close button working during the wait.
  Routine Arm() {
    const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>();
    group->interactable = false;
    co_await RealSeconds(kSeconds);
    group->interactable = true;
  }
};

// The group goes on before the guard, which looks it up on the same node.
Node& MakeDeals(const Dialog& dialog) {
  Node& deals = MakeColumn(dialog.footer, "Deals", 24);
  deals.Add<CanvasGroup>();
  deals.Add<DoubleTapGuard>();
  return deals;
}

Label& MakeCountdown(Node& parent) {
  // The caption and the clock hang from the label, so that they are hidden with it.
  Label& time = MakeText(parent, "Countdown", "", Plain(84, TextAlign::Left), At({85, -34}, {400, 100}));
  MakePicture(time.GetNode(), "Icons/clock", At(Left, {-66, 0}, {92, 92}));
  // The label stands 85 right of its parent's middle to make room for the clock. The caption's -85
  // takes that back, so the caption is centred over the whole.
  MakeText(time.GetNode(), "Caption", "Next life in", Plain(46, TextAlign::Center, SoftInk), At({-85, 88}, {600, 60}));
  return time;
}

}  // namespace

void BuildRevivePopup(Node& root) {
  using ProjectTemplate::LoseHeartPopup;
  const Dialog dialog = MakeDialog(root, "Out of hearts");
  Node& portrait = MakeRect(dialog.body, "Portrait", Sized(740, 400));
  MakeCurrencyBar(root);

  auto& popup = root.Add<LoseHeartPopup>();
  popup._animator = dialog.animator;
  popup._heartSpine = MakeSkeleton(portrait, "Heart", Fill(), 1.1F);
  MakeParagraph(dialog.body, "Message", "Get fresh hearts, and every seated cat stays where it is.");
  Node& deals = MakeDeals(dialog);
  // The price is a constant of the component's class, so it can be written here once and for all.
  popup._btnReviveCoin = MakeCoinDeal(deals, "Play on", std::to_string(LoseHeartPopup::kPrice)).button;
  popup._btnRevive = MakeAdDeal(deals, "Play on").button;
  // The back key does not press this button, so leaving the offer takes a tap on it.
  popup._btnClose = MakeCloseButton(dialog, BackKey::Ignored);

  const ScreenID screen = ScreenID::lose_heart_popup;
  root.Add<ScreenAnalytics>(screen);
  Track(*popup._btnReviveCoin, screen, ButtonID::buy_by_coin);
  Track(*popup._btnRevive, screen, ButtonID::revive_ads);
  Track(*popup._btnClose, screen, ButtonID::close);
}

void BuildRefillPopup(Node& root) {
  const Dialog dialog = MakeDialog(root, "More lives");
  Node& portrait = MakeRect(dialog.body, "Portrait", Sized(740, 400));
  MakeSeatedCat(portrait, "sleep", {"cat5_4"}, {-165, 0});
  Node& heart = MakePicture(portrait, "Icons/heart", At({225, 10}, {300, 300})).GetNode();
  AddPulse(heart);
  // The countdown and the message for full lives share this box of fixed size, so the dialog keeps
  // its height whichever of them is showing.
  Node& status = MakeRect(dialog.body, "Status", Sized(740, 180));
  MakeCurrencyBar(root);

  auto& popup = root.Add<Vellum::MoreHeartPopup>();
  popup._popupAnimatorController = dialog.animator;
  // A child of the heart, so that the number moves with its pulse.
  popup._currHeartTxt = MakeText(heart, "Count", "", Outlined(140), Fill(0, 0, 0, 16));
  popup._remainingTxt = MakeCountdown(status);
  popup._fullTxt = MakeText(status, "Full", "Your lives are full.\nTime to seat some cats!", Wrapped(56)).GetNode();
  Node& deals = MakeDeals(dialog);
  const Deal refill = MakeCoinDeal(deals, "Fill up");
  popup.coinButton = refill.button;
  popup.coinTxt = refill.price;
  popup.adsButton = MakeAdDeal(deals, "+1 life").button;
  popup.closeButton = MakeCloseButton(dialog);

  const ScreenID screen = ScreenID::refill_heart;
  root.Add<ScreenAnalytics>(screen);
  Track(*popup.coinButton, screen, ButtonID::buy_by_coin);
  Track(*popup.adsButton, screen, ButtonID::rewards_ads);
  Track(*popup.closeButton, screen, ButtonID::close);
}

void BuildMoreBoosterPopup(Node& root) {
  const Dialog dialog = MakeDialog(root, "Need a paw?", Blue);
  Node& portrait = MakeRect(dialog.body, "Portrait", Sized(740, 420));
  // The rays, the booster and the sparkles all share this middle. They are made in that order, so
  // that the rays lie behind the booster and the sparkles over it.
  const Vec2 prize{195, 10};
  MakeSunburst(portrait, prize, 215, Yellow.face.WithAlpha(0.55F));
  MakeSeatedCat(portrait, "idle", {"cat4_3", "glasses"}, {-175, 0});
  MakeCurrencyBar(root);

  // The component has to be added before the deals are made, since their captions read its
  // coinValue and adsValue. A change to either number shows on the button without a change here.
  auto& popup = root.Add<Vellum::MoreBoosterPopup>();
  popup._animator = dialog.animator;
  popup.imageItem = MakePicture(portrait, "Icons/hint", At(prize, {250, 250}));
  popup.imageItem->GetNode().SetName("Booster");
  AddBob(popup.imageItem->GetNode());
  MakeSparkles(portrait, At(prize, {320, 320}));
  popup._txtUse = MakeParagraph(dialog.body, "Message", "");
  Node& deals = MakeDeals(dialog);
  const Deal pack = MakeCoinDeal(deals, "Get " + std::to_string(popup.coinValue));
  popup.btnBuyByCoin = pack.button;
  popup.textCostItem = pack.price;
  popup.btnBuyByAds = MakeAdDeal(deals, "Get " + std::to_string(popup.adsValue)).button;
  popup.btnClose = MakeCloseButton(dialog);

  const ScreenID screen = ScreenID::more_booster_popup;
  root.Add<ScreenAnalytics>(screen);
  Track(*popup.btnBuyByCoin, screen, ButtonID::buy_by_coin);
  Track(*popup.btnBuyByAds, screen, ButtonID::rewards_ads);
  Track(*popup.btnClose, screen, ButtonID::close);
}

}  // namespace content
