/*
 * Builds the victory popup: a party behind, a pillow with the reward and its buttons, and a gift
 * box from which a new cat may leap. The helpers each add one part and store references to it in
 * the VictoryPopup, which has to be on the root before they run. Several parts share a place and
 * are not meant to show together, so the later ones start switched off. The order of the calls
 * matters twice over: it sets what draws on top, and it sets the order of the coin texts.
 */
#include "content/victory/Victory.h"

#include "content/home/CurrencyBar.h"
#include "content/kit/Kit.h"
#include "screens/victory/VictoryPopup.h"
#include "services/analytics/ScreenAnalytics.h"

using namespace ZazeVaze;
using AnalyticID::ButtonID;
using AnalyticID::ScreenID;
using ZazeVazeSample::UIFeature::BasicPopup::Scripts::VictoryPopup;

namespace content {
namespace {

using enum AnimationClip::Property;

// Measured from the panel's centre and shared between the helpers. The well-done banner and the
// new cat's ribbon both use kBanner, so one takes the other's place exactly.
constexpr Vec2 kPillow{0, -90}, kBanner{0, 290}, kBox{0, -90};
// The row for the win buttons and for the gift box's buttons alike, so the two sets cannot show at
// once.
constexpr float kButtonsY = -670, kButtonHeight = 180;

// Returns the button it was given, so it can wrap the call that makes it.
Button& Tracked(Button& button, ButtonID id) { return kit::Track(button, ScreenID::victory, id); }

/// Makes a node spring up each time it is shown.
void AddEntrance(Node& node, float delay = 0) {
  // The first key is at the delay, so a delayed node waits at scale 0. With a delay of 0.3 it
  // grows from 0.3 s to 0.6 s, going a little past full size before it settles.
  const float end = delay + 0.3F;
  node.Add<Animator>().AddState("in",
                                {.length = end, .tracks = {{node, Scale, {{delay, 0}, {end, 1, Ease::OutBack}}}}});
}

void MakeReward(Node& panel, VictoryPopup& popup) {
  Node& reward = kit::MakeRect(panel, "Reward");
  popup._rewardContent = reward;
  Node& coins = kit::MakeRow(reward, "Coins", 30, kit::At({0, 40}, {0, 0}));
  kit::AddPulse(kit::MakePicture(coins, "Icons/coin", kit::Sized(180, 180)).GetNode(), 0.06F);
  // Sets the whole list, so it has to run before MakeWinButtons appends to it; the other way
  // round, the text on the "Double" button would be lost.
  popup._listTxtCoin = {kit::MakeWord(coins, "Amount", "", kit::Plain(132))};

  Node& progress = kit::MakeRect(reward, "NextCat", kit::At({0, -250}, {720, 220}));
  popup._progressContent = progress;
  kit::MakeText(progress, "Caption", "Next new cat", kit::Plain(50), kit::TopBand(0, 64));
  popup._progress = kit::MakeProgressBar(progress, kit::At({-40, -40}, {600, 84}));
  Node& bar = popup._progress->GetNode();
  popup._progressTxt = kit::MakeText(bar, "Wins", "", kit::Outlined(54));
  kit::AddBob(kit::MakePicture(bar, "Icons/gift", kit::At(kit::Right, {20, 8}, {170, 170})).GetNode(), 8);

  // Lies where the progress towards the next cat is, and takes its place when no cat is left to
  // win.
  popup._txtNote =
      kit::MakeText(reward, "Note", "Every cat has joined the club!", kit::Wrapped(58), kit::At({0, -240}, {620, 200}));
}

void MakeWinButtons(Node& panel, VictoryPopup& popup) {
  Button& twice =
      kit::MakeIconButton(panel, "Double", "video", "", kit::Yellow, kit::At({-215, kButtonsY}, {460, kButtonHeight}));
  // Moves the coin to second place on the face; without this it would come last, after the label.
  kit::MakePicture(kit::FaceOf(twice), "Icons/coin", kit::Sized(88, 88)).GetNode().SetSiblingIndex(1);
  // The second coin text, after the large amount that MakeReward put first.
  popup._listTxtCoin.emplace_back(kit::LabelOf(twice));
  popup._rewardButtonX2 = Tracked(twice, ButtonID::x2_reward_ads);
  popup._nextButton = Tracked(
      kit::MakeButton(panel, "Next", kit::Green, kit::At({250, kButtonsY}, {390, kButtonHeight})), ButtonID::continues);
}

/// The cat leaps out of the box, on to the ribbon.
void MakeNewCat(Node& parent, VictoryPopup& popup) {
  constexpr float kPerch = 585, kLeap = 0.6F;
  popup._cat = kit::MakeCat(parent, "idle", {"cat1_1"}, 2.2F, {0, kPerch});
  Node& cat = popup._cat->GetNode();
  // Starts at the box, at -90, rises to 675 in 0.42 s, then drops by 90 on to the perch at 585
  // when the leap ends at 0.6 s. The cat is full-sized by the top of the leap.
  const Curve height{{0, kBox.y}, {0.42F, kPerch + 90, Ease::OutQuad}, {kLeap, kPerch, Ease::InQuad}};
  const Curve size{{0, 0.3F}, {0.42F, 1, Ease::OutQuad}};
  cat.Add<Animator>().AddState("open", {.length = kLeap, .tracks = {{cat, Y, height}, {cat, Scale, size}}});
  cat.Add<TovixUlts::AnimatorController>();
}

void MakeIntroduction(Node& skin, VictoryPopup& popup) {
  Node& title = kit::MakeRect(skin, "NewCat", kit::At(kBanner, {0, 0}));
  // A dark coat would be lost against the veil.
  kit::MakePicture(title, "Effects/glow", kit::At({0, 310}, {1000, 1000})).color = kit::Yellow.face;
  kit::MakeRibbon(title, "New cat!", kit::Purple, kit::Sized(740, 180));
  kit::MakeFirework(title, {-330, 380}, kit::Yellow.face, 0.3F);
  kit::MakeFirework(title, {330, 460}, kit::Pink.face, 0.55F);
  AddEntrance(title);
  // Off until there is a new cat to present; switching it on also plays its entrance.
  title.SetActive(false);
  popup._titleSkin = title;

  Node& name = kit::MakeRect(skin, "Name", kit::At({0, 70}, {740, 130}));
  popup._txtName = kit::MakeText(name, "Text", "", kit::Plain(100, TextAlign::Center, kit::Berry));
  // Waits 0.3 s, which is as long as an entrance without a delay takes, so the name follows the
  // ribbon if both are shown together.
  AddEntrance(name, 0.3F);
  popup._txtDes = kit::MakeText(skin, "Story", "", kit::Wrapped(54), kit::At({0, -200}, {720, 380}));
}

void MakeBlindBox(Node& panel, VictoryPopup& popup) {
  Node& skin = kit::MakeRect(panel, "BlindBox");
  // Hidden at first, as it lies over the reward on the same pillow.
  skin.SetActive(false);
  popup._skinContent = skin;
  // The ribbon and its glow come first, then the box, then the cat, so that the cat is in front of
  // both when it leaps.
  MakeIntroduction(skin, popup);
  popup._blindBox = kit::MakeSkeleton(skin, "GiftBox", kit::At(kBox + Vec2(0, 20), {420, 420}));
  MakeNewCat(skin, popup);

  Node& effect = kit::MakeRect(skin, "Effect");
  popup._boxEff = effect;
  kit::MakeSparkles(effect, kit::At(kBox, {700, 460})).colors = {kit::Yellow.face, kit::Purple.face};
  AddEntrance(kit::MakeText(effect, "Caption", "Someone is in there!", kit::Plain(54), kit::At({0, -370}, {740, 70}))
                  .GetNode());

  // Shared by "Open" and "Continue", which replace each other in one spot. That is why "Continue"
  // starts switched off below.
  const kit::Place wide = kit::At({0, kButtonsY}, {560, kButtonHeight});
  popup._getSkinAds =
      Tracked(kit::MakeIconButton(skin, "Open", "video", "Open", kit::Yellow, wide), ButtonID::open_by_ads);
  popup._loseSkin =
      Tracked(kit::MakeTextButton(skin, "No, thanks", kit::At({0, kButtonsY - 180}, {460, 124})), ButtonID::no_thanks);
  popup._tapToContinue = Tracked(kit::MakeButton(skin, "Continue", kit::Green, wide), ButtonID::get_it);
  popup._tapToContinue->SetActive(false);
}

void MakePillow(Node& root, VictoryPopup& popup) {
  Node& group = kit::MakeRect(root, "Pillow");
  popup._pillowContent = group;
  Node& panel = kit::MakeRect(group, "Panel");
  popup._animatorPillow = kit::AddPopupAnimator(group, panel, nullptr);

  kit::MakeSunburst(panel, kBanner - Vec2(0, 60), 920);
  kit::MakePicture(panel, "Home/pillow", kit::At(kPillow, {900, 820}));
  MakeReward(panel, popup);
  // Two points without size that mark where the banner can stand, the second 200 higher. The
  // banner itself is a separate node and starts at the first.
  popup._posNor = kit::MakeRect(panel, "BannerPlace", kit::At(kBanner, {0, 0}));
  popup._posHall = kit::MakeRect(panel, "HighBannerPlace", kit::At(kBanner + Vec2(0, 200), {0, 0}));
  popup._welldoneContent = kit::MakeRect(panel, "Banner", kit::At(kBanner, {0, 0}));
  popup._wellDone = kit::MakeSkeleton(*popup._welldoneContent, "WellDone", kit::Sized(740, 180));
  MakeBlindBox(panel, popup);
  // Has to stay after MakeReward, which sets the list of coin texts that this adds to.
  MakeWinButtons(panel, popup);

  // Under the group and not the panel, so it keeps to the screen's corner when the panel is
  // animated. It has no size, so the entrance scales the button about its own centre.
  Node& corner = kit::MakeRect(group, "Corner", kit::At(kit::TopRight, {-92, -93}, {0, 0}));
  AddEntrance(corner, 0.2F);
  popup._homeContentOfPillow = corner;
  popup._homeButton =
      Tracked(kit::MakeSquareButton(corner, "Home", "home", kit::Blue, kit::Sized(128, 128)), ButtonID::home);
}

void BuildVictoryPopup(Node& root) {
  root.Stretch();
  auto& popup = root.Add<VictoryPopup>();
  // Starts fully transparent, and is handed to the popup to be darkened.
  popup._imgDim = kit::MakeDim(root, 0);

  // Made before the pillow, so confetti and fireworks stay behind it.
  Node& party = kit::MakeRect(root, "Party");
  popup._conffetti = party;
  kit::MakeConfetti(party);
  kit::MakeFirework(party, {-340, 760}, kit::Yellow.face);
  kit::MakeFirework(party, {350, 840}, kit::Blue.face, 0.35F);
  kit::MakeFirework(party, {-40, 920}, kit::Pink.face, 0.75F);

  MakePillow(root, popup);
  MakeCurrencyBar(root);
  // Made last to cover the buttons and the currency bar too. It has to start switched off, or
  // nothing in the popup could be pressed.
  popup._blockClick = kit::MakeBlocker(root).GetNode();
  popup._blockClick->SetActive(false);
  root.Add<ScreenAnalytics>(ScreenID::victory);
}

}  // namespace

void RegisterVictory(Catalog& catalog) { catalog.templates["UI/VictoryPopup"] = BuildVictoryPopup; }

}  // namespace content
