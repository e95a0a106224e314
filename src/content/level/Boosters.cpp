/*
 * Builds what the player sees of the boosters: two buttons, the instruction shown while one is in
 * use, and the popup for a new one. The code makes nodes with the kit and stores references to
 * them in the fields of GameplayMenu, ItemBooster and UnlockBooster, which take over from there.
 * Texts, icons and counts that depend on the game are left empty here. The instruction needs the
 * menu's scroll view, so that must be set first.
 */
#include "content/level/Boosters.h"

#include "content/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "gameplay/menu/GameplayMenu.h"
#include "presentation/buttons/ButtonScaler.h"
#include "screens/boosters/ItemBooster.h"
#include "screens/boosters/UnlockBooster.h"
#include "services/analytics/ScreenAnalytics.h"

using namespace ProjectTemplate;
using ZazeVaze::ScreenAnalytics;
using ZazeVazeSample::ItemResourceType;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

namespace content {
namespace {

using enum AnimationClip::Property;

constexpr Vec2 kButton{146, 128};

/// While it is shown, something else is neither seen nor touched.
class InPlaceOf : public Component {
 public:
  explicit InPlaceOf(CanvasGroup& other) : _other(other) {}

 private:
  // Showing this node hides the other, and hiding it brings the other back. The CanvasGroup
  // changes only alpha and raycasts, so the other node stays active and keeps its layout and
  // state.
  void OnShown() override { ShowOther(false); }
  void OnHidden() override { ShowOther(true); }
  void ShowOther(bool show) {
    _other->alpha = show ? 1 : 0;
    _other->blocksRaycasts = show;
  }

  Ref<CanvasGroup> _other;
};

TovixUlts::AnimatorController& AddBeckoning(Node& body) {
  auto& animator = body.Add<Animator>();
  // The single keys are no leftovers: they put scale back to 1 and rotation to 0 when a hint is
  // cut off halfway through a tilt.
  animator.AddState("idle", {.loop = true, .tracks = {{body, Scale, {{0, 1}}}, {body, Rotation, {{0, 0}}}}});
  // The movement is over after 0.6 seconds, and the rest of the 1.4 is a pause before the next
  // nudge.
  animator.AddState("hint", {.length = 1.4F,
                             .loop = true,
                             .tracks = {{body, Scale, {{0, 1}, {0.25F, 1.12F}, {0.6F, 1}}},
                                        {body, Rotation, {{0.1F, 0}, {0.2F, 6}, {0.35F, -6}, {0.5F, 0}}}}});
  return body.Add<TovixUlts::AnimatorController>();
}

ItemBooster& MakeBoosterButton(Node& parent, ItemResourceType type, ButtonID id, Vec2 edge) {
  // The offset puts the button just inside the given edge. For Bottom, Middle - edge is {0, 0.5},
  // so the centre stands 64 above it; for Top it is 64 below.
  Node& node = kit::MakeRect(parent, std::string(NameOf(type)), kit::At(edge, kButton * (kit::Middle - edge), kButton));
  auto& booster = node.Add<ItemBooster>();
  booster.BoosterType = type;
  booster._btnBooster = kit::Track(kit::AddButton(node), ScreenID::gameplay, id);
  // Looked up on the node only after AddButton has set the button up, so keep this order.
  booster._buttonScaler = node.Get<ZazeVaze::ButtonScaler>();

  // The beckoning moves this inner node, because press feedback scales the button's own node and
  // the two would fight over one scale.
  Node& body = kit::MakeRect(node, "Body");
  booster._animator = AddBeckoning(body);
  const kit::Place whole = kit::Sized(kButton.x, kButton.y), icon = kit::At({0, 7}, {86, 86});
  kit::MakeRaised(body, "Ground", kit::Grey, whole);
  // Lies over the grey ground and hides it while shown. What is made later is drawn on top, so the
  // order of these parts matters.
  booster._unlockObj = kit::MakeRaised(body, "Unlocked", kit::Blue, whole);
  // The small art is asked for by hand to match the other faces: MakeRaised picks it for them,
  // since 128 is below its limit of 140.
  booster._unlockSpriteHard = kit::RaisedSprite(kit::Purple, true);

  booster._useContent = kit::MakeRect(body, "Use");
  booster._imgIcon = kit::MakePicture(*booster._useContent, "Icons/" + std::string(NameOf(id)), icon);
  booster._offContent = kit::MakeRaised(body, "Cancel", kit::Pink, whole).GetNode();
  kit::MakePicture(*booster._offContent, "Icons/close", kit::At({0, 7}, {72, 72}));

  const kit::Place corner = kit::At(kit::TopRight, {-8, -14}, {60, 60});
  booster._boosterCountTxt = kit::MakeBadge(body, "Stock", "", corner);
  // MakeBadge returns the label, so its parent is the disc. Holding that lets the badge be
  // switched as a whole, and the plus has the same corner.
  booster._countPanel = booster._boosterCountTxt->GetNode().Parent();
  booster._iconAdd = kit::MakePicture(body, "Icons/plus", corner).GetNode();

  booster._lockObj = kit::MakeRect(body, "Locked");
  kit::MakeRaised(*booster._lockObj, "Veil", kit::Grey, whole).color.a = 0.7F;  // The icon must not blur the words.
  TextStyle lockStyle = kit::Plain(38);
  lockStyle.lineHeight = 1.1F;
  booster._boosterLockTxt = kit::MakeText(*booster._lockObj, "LockText", "", lockStyle, kit::Fill(0, 8, 0, 8));
  kit::MakePicture(*booster._lockObj, "Icons/lock", kit::At(kit::TopRight, {-4, -10}, {52, 52}));
  return booster;
}

Node& MakeInstruction(Node& panel, std::string name, std::string_view icon, std::string_view text) {
  Node& node = kit::MakeRect(panel, std::move(name));
  kit::AddBob(kit::MakePicture(node, icon, kit::At(kit::Left, {112, -4}, {140, 140})).GetNode());
  // The icon spans 42 to 182 from the left, so a margin of 210 keeps the text 28 clear of it.
  kit::MakeText(node, "Text", text, kit::Wrapped(46, TextAlign::Left), kit::Fill(210, 0, 30, 0));
  return node;
}

}  // namespace

void AddBoosterButtons(Node& parent, const kit::Place& place, GameplayMenu& menu) {
  Node& panel = kit::MakeRect(parent, "Boosters", place);
  MakeBoosterButton(panel, ItemResourceType::Erase, ButtonID::erase, kit::Bottom);
  menu._btnBoosterHint = MakeBoosterButton(panel, ItemResourceType::Hint, ButtonID::hint, kit::Top).GetNode();
  menu._boosterContent = panel;

  menu._imgBooster = kit::MakeRect(panel, "FlyingBooster", kit::Sized(0, 0)).Add<Image>();
  menu._imgBooster->GetNode().Add<Canvas>().sorting.order = 1;  // Its way leads across the clues.
  menu._imgBooster->SetActive(false);
}

void AddBoosterInstruction(Node& parent, const kit::Place& place, GameplayMenu& menu) {
  Image& ground = kit::MakeShape(parent, "Instruction", kit::Shape::Panel, kit::Cream, place);
  Node& panel = ground.GetNode();
  // The scroll view gets its CanvasGroup here, and the panel stands in for it whenever it is
  // shown.
  panel.Add<InPlaceOf>(menu._scroll->GetNode().Add<CanvasGroup>());
  menu._tutBoosterHint =
      MakeInstruction(panel, "ForHint", "Icons/hint", "Tap an empty seat, and its cat hops onto it.");
  menu._tutBoosterErase =
      MakeInstruction(panel, "ForErase", "Icons/erase", "Tap a clue, and every cat in it finds its seat.");
  // The panel is both the popup's root and the part that pops, and there is no veil, so the board
  // around it stays bright.
  menu._tutBooster = kit::AddPopupAnimator(panel, panel, nullptr);
  // Hidden last, once its parts and animator are in place.
  panel.SetActive(false);
}

void BuildUnlockBooster(Node& root) {
  // The dialog comes first, as its body, footer and animator are used by all that follows.
  const kit::Dialog dialog = kit::MakeDialog(root, "New booster!", kit::Blue);
  root.Add<ScreenAnalytics>(ScreenID::unlock_booster);
  auto& popup = root.Add<UnlockBooster>();
  popup._animator = dialog.animator;

  Node& prize = kit::MakeRect(dialog.body, "Prize", kit::Sized(780, 440));
  kit::MakeSunburst(prize, {0, 0}, 250, kit::Yellow.face.WithAlpha(0.5F));
  popup.boosterIcon = kit::MakeRect(prize, "Icon", kit::Sized(300, 300)).Add<Image>();
  kit::AddBob(popup.boosterIcon->GetNode());
  // Made after the icon, so the twinkles are drawn over it. The fixed size also serves as the area
  // they appear in.
  kit::MakeSparkles(prize, kit::Sized(560, 400));

  popup.boosterNameIcon = kit::MakeRect(dialog.body, "Name", kit::Sized(0, 0)).Add<Image>();
  popup._txtUsing = kit::MakeParagraph(dialog.body, "Using", "");
  popup.getButton = kit::MakeButton(dialog.footer, "Get it", kit::Green, kit::Sized(460, 160));
  kit::Track(*popup.getButton, ScreenID::unlock_booster, ButtonID::get_it);
}

}  // namespace content
