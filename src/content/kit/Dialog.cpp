/*
 * Assembles a popup's panel with its title ribbon, body and footer, and gives its root the open
 * and close animations. The panel takes its height from the column inside it, while the ribbon and
 * the close button sit on its edge outside that layout. AddPopupAnimator also works by itself for
 * a popup with another kind of panel, with or without a dim. It adds the guard that watches the
 * controller's animation name.
 */
#include "content/kit/Dialog.h"

#include "content/kit/Buttons.h"
#include "content/kit/Layouts.h"
#include "content/kit/Parts.h"
#include "engine/ui/Layout.h"

namespace kit {
namespace {

using enum AnimationClip::Property;

constexpr float kWidth = 900;
// Both outlast the driver's cross-fade, so that they end in their first cycle.
constexpr float kOpening = 0.36F, kClosing = 0.27F;

/// Disarms a popup's buttons from the moment that it is asked to close.
class ClosingGuard : public Component {
 public:
  ClosingGuard(TovixUlts::AnimatorController& animator, CanvasGroup& group) : _animator(animator), _group(group) {}

 private:
  void LateTick() override {
    // These names must match the closing states that AddPopupAnimator registers. Under another
    // name the buttons work again, so a popup that is reopened is not left dead.
    _group->interactable = _animator->AnimName() != "close" && _animator->AnimName() != "ClosePopup";
  }

  Ref<TovixUlts::AnimatorController> _animator;
  Ref<CanvasGroup> _group;
};

}  // namespace

Dialog MakeDialog(Node& root, std::string_view title, Tone tone) {
  root.Stretch();
  Image& dim = MakeDim(root);
  Node& panel = MakeShape(root, "Panel", Shape::Dialog, Cream, Sized(kWidth, 0)).GetNode();
  auto& column = panel.Add<LinearLayoutGroup>(Axis::Vertical);
  // Half of the 160 high ribbon hangs into the panel, so 130 leaves 50 between it and the body.
  column.padding = {.top = 130, .bottom = 76};
  column.spacing = 48;
  panel.Add<ContentSizeFitter>().vertical = true;

  Node& body = MakeColumn(panel, "Body", 28);
  Node& footer = MakeRow(panel, "Footer", 36);
  Label& label = MakeRibbon(panel, title, tone, At(Top, {0, 0}, {640, 160}));
  // The label's parent is the ribbon, which the column would otherwise stack as one more row.
  IgnoreLayout(*label.GetNode().Parent());
  return {panel, label, body, footer, AddPopupAnimator(root, panel, &dim)};
}

Button& MakeCloseButton(const Dialog& dialog, BackKey backKey) {
  Button& button = MakeSquareButton(dialog.panel, "Close", "close", Pink, At(TopRight, {-36, -22}, {124, 124}));
  if (backKey == BackKey::Presses) AddBackKey(button);
  IgnoreLayout(button.GetNode());
  return button;
}

TovixUlts::AnimatorController& AddPopupAnimator(Node& root, Node& panel, Image* dim) {
  AnimationClip open{.length = kOpening};
  open.tracks.push_back({panel, Scale, {{0, 0.7F}, {kOpening, 1, Ease::OutBack}}});
  open.tracks.push_back({panel, Alpha, {{0, 0}, {0.1F, 1}}});
  AnimationClip close{.length = kClosing};
  close.tracks.push_back({panel, Scale, {{0, 1}, {kClosing, 0.7F, Ease::InBack}}});
  close.tracks.push_back({panel, Alpha, {{0.14F, 1}, {kClosing, 0}}});
  if (dim != nullptr) {
    // The dim's present alpha becomes the end of its fade, so its colour has to be final before
    // this call.
    open.tracks.push_back({dim->GetNode(), Alpha, {{0, 0}, {0.2F, dim->color.a}}});
    close.tracks.push_back({dim->GetNode(), Alpha, {{0.08F, dim->color.a}, {kClosing, 0}}});
  }

  auto& animator = root.Add<Animator>();
  // Each clip goes under two names, so either name can drive the popup.
  for (const char* state : {"open", "OpenPopup"}) animator.AddState(state, open);
  for (const char* state : {"close", "ClosePopup"}) animator.AddState(state, close);
  animator.AddState("Idle", {});

  auto& controller = root.Add<TovixUlts::AnimatorController>();
  // Lets a popup open and close while the game's time is stopped.
  controller._ignoreTimeScale = true;
  root.Add<ClosingGuard>(controller, panel.Add<CanvasGroup>());
  return controller;
}

}  // namespace kit
