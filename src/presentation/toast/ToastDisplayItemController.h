#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class CanvasGroup;
class Label;

namespace ZazeVazeSample {

/// One toast.
class ToastDisplayItemController : public Component {
 public:
  // Set by the template.
  /// Its state "Anim" is the toast's whole second on screen.
  Ref<Animator> animator;
  Ref<Node> rectTransform;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> toastText;

  /// Shows the first of the texts, and hides a second later.
  void ShowToast(const std::vector<std::string>& mess);
  void SetToastText(const std::vector<std::string>& mess);
  void Disable() { SetActive(false); }
};

}  // namespace ZazeVazeSample
