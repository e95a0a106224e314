/*
 * Puts together the confirmation popup and the loss popup on a root node that the caller supplies.
 * Each builder makes the dialog and its contents, then adds the popup's component and fills its
 * fields with the nodes and buttons, and last sets up analytics. No click handler is attached
 * here: the buttons are only handed to the component and to Track.
 */
#include "content/popups/LossPopups.h"

#include "content/home/CurrencyBar.h"
#include "content/kit/Kit.h"
#include "screens/popups/AreYouSurePopup.h"
#include "screens/popups/LosePopup.h"
#include "services/analytics/ScreenAnalytics.h"

namespace content {
namespace {

using namespace kit;
using namespace ZazeVazeSample;
using AnalyticID::ButtonID;
using AnalyticID::ScreenID;
using ZazeVaze::ScreenAnalytics;

// The cost hangs from the portrait, so its position counts from the cat and not from the dialog.
// The amount is a child of the same node as the heart, so the bob moves both together.
Node& MakeLifeCost(Node& portrait) {
  Node& cost = MakeRect(portrait, "LifeCost", At({275, 105}, {170, 170}));
  MakePicture(cost, "Icons/broken_heart", Fill());
  MakeText(cost, "Amount", "-1", Plain(68, TextAlign::Center, Berry), At(Bottom, {0, -20}, {120, 90}));
  AddBob(cost);
  return cost;
}

}  // namespace

void BuildAreYouSurePopup(Node& root) {
  const Dialog dialog = MakeDialog(root, "Are you sure?");
  Node& portrait = MakeSeatedCat(dialog.body, "sad", {"cat3_3", "scarf"});
  // Each call adds one more paragraph to the body. All three exist at once, and the component gets
  // them keyed by step.
  const auto explain = [&](std::string_view text) -> Node& {
    return MakeParagraph(dialog.body, "Message", text).GetNode();
  };

  auto& popup = root.Add<AreYouSurePopup>();
  popup._animator = dialog.animator;
  popup._lifeCost = MakeLifeCost(portrait);
  popup._explanations[StepGo::GoHome] = explain("If you go home now, the cats will lose their seats.");
  popup._explanations[StepGo::ReplayPause] = explain("Every cat will hop off, and the level will start over.");
  popup._explanations[StepGo::GiveUp] = explain("The cats are still hoping!\nGive up, and this level is lost.");
  popup._giveUpButton = MakeButton(dialog.footer, "Give up", Pink);
  popup._replayBtn = MakeButton(dialog.footer, "Replay", Pink);
  popup._homeButton = MakeButton(dialog.footer, "Home", Pink);
  popup._stayBtn = MakeButton(dialog.footer, "Stay", Green);
  popup._closeBtn = MakeCloseButton(dialog);

  const ScreenID screen = ScreenID::are_you_sure_popup;
  root.Add<ScreenAnalytics>(screen);
  // Track takes the button through the popup's field, so the fields must be filled before this
  // point.
  Track(*popup._giveUpButton, screen, ButtonID::give_up);
  Track(*popup._replayBtn, screen, ButtonID::replay);
  Track(*popup._homeButton, screen, ButtonID::home);
  Track(*popup._stayBtn, screen, ButtonID::stay);
  Track(*popup._closeBtn, screen, ButtonID::close);
}

void BuildLosePopup(Node& root) {
  const Dialog dialog = MakeDialog(root, "Level lost");
  Node& portrait = MakeSeatedCat(dialog.body, "sad", {"cat1_1"});
  // A child of the portrait, placed to the lower left of the cat.
  MakePicture(portrait, "Home/yarn", At({-290, -165}, {170, 108}));
  MakeParagraph(dialog.body, "Message", "Even cats miss a jump.\nShall we have another go?");
  MakeCurrencyBar(root);

  auto& popup = root.Add<LosePopup>();
  popup._popupAnimatorController = dialog.animator;
  popup.homeButton = MakeIconButton(dialog.footer, "Home", "home", "Home", Blue);
  popup.replayButton = MakeIconButton(dialog.footer, "Replay", "replay", "Replay", Green, Sized(400, 160));

  root.Add<ScreenAnalytics>(ScreenID::lose);
  Track(*popup.homeButton, ScreenID::lose, ButtonID::home);
  Track(*popup.replayButton, ScreenID::lose, ButtonID::replay);
}

}  // namespace content
