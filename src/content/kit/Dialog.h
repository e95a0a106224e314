#pragma once

#include <string_view>

#include "content/kit/Theme.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/animator/AnimatorController.h"

namespace kit {

/// A cream panel under a ribbon, over a veil. It is 900 wide and as high as what it holds.
struct Dialog {
  Node& panel;
  Label& title;
  /// A column, for things up to 780 wide.
  Node& body;
  /// A row under it, with room for two buttons of the usual size.
  Node& footer;
  TovixUlts::AnimatorController& animator;
};

/// Fills a popup's root with a dialog that opens whenever it is shown.
Dialog MakeDialog(Node& root, std::string_view title, Tone tone = Pink);

enum class BackKey { Presses, Ignored };

/// The cross on the dialog's corner.
Button& MakeCloseButton(const Dialog& dialog, BackKey backKey = BackKey::Presses);

/// Makes `panel` pop in and out on real time, and `dim`, if any, fade with it. The states are "open" and "OpenPopup",
/// "close" and "ClosePopup", and "Idle". While it closes it takes no presses.
TovixUlts::AnimatorController& AddPopupAnimator(Node& root, Node& panel, Image* dim);

}  // namespace kit
