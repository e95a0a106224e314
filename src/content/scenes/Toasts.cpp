/*
 * Sets up the overlay on which toasts stack and the builder for a single toast. ToastMgr receives
 * that builder as its prefab, together with the column to spawn into, so the layout of a toast is
 * decided here and its text is filled in later.
 */
#include "content/scenes/Toasts.h"

#include "content/kit/Kit.h"
#include "engine/ui/Layout.h"
#include "presentation/toast/ToastDisplayItemController.h"
#include "presentation/toast/ToastMgr.h"

using namespace ZazeVazeSample;

namespace content {

void AddToasts(Node& parent) {
  Node& overlay = kit::MakeOverlay(parent, "Toasts", kit::kToastOrder);
  auto& toasts = overlay.Add<ToastMgr>();
  // They hang just under the counters, above whatever a screen has to show off.
  toasts.posSpawnToast =
      kit::MakeColumn(overlay, "Stack", 16, {kit::Top, kit::Top, kit::Top, {0, -kit::kTopBarHeight - 16}});
  toasts.toastDisplayItemPrefab = BuildToast;
}

void BuildToast(Node& root) {
  using enum AnimationClip::Property;
  root.SetName("Toast");
  root.SetSizeDelta({0, 104});
  // The width of 0 is only a start: the fitter takes it from the text and the padding. A text 300
  // wide gives a pill of 48 + 300 + 48 = 396.
  Node& pill = kit::MakeShape(root, "Pill", kit::Shape::Panel, kit::Yellow.face, kit::Sized(0, 104)).GetNode();
  pill.Add<LinearLayoutGroup>(Axis::Horizontal).padding = {.left = 48, .right = 48};
  pill.Add<ContentSizeFitter>().horizontal = true;

  auto& animator = root.Add<Animator>();
  // The tracks move the pill inside the root, so the root's own place in the stack is not
  // disturbed. It rises 50 in 0.2 s, is opaque from 0.06 s to 0.9 s, and is gone at 1 s.
  animator.AddState("Anim", {.tracks = {{pill, Y, {{0, -50}, {0.2F, 0, Ease::OutBack}}},
                                        {pill, Alpha, {{0, 0}, {0.06F, 1}, {0.9F, 1}, {1, 0}}}}});

  auto& toast = root.Add<ToastDisplayItemController>();
  toast.animator = animator;
  toast.rectTransform = root;
  toast.canvasGroup = pill.Add<CanvasGroup>();
  toast.toastText = kit::MakeWord(pill, "Text", "", kit::Plain(46));
}

}  // namespace content
