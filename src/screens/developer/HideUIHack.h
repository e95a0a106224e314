#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace ZazeVazeSample {

/// Marks UI outside the screen manager's canvas that MenuHack should hide along with it.
class HideUIHack : public Component {
 public:
  void Hide() { SetVisible(false); }
  void Show() { SetVisible(true); }

 private:
  void OnCreate() override {
    _canvasGroup = GetNode().Get<CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetNode().Add<CanvasGroup>();
  }

  void SetVisible(bool visible) {
    if (!_canvasGroup) return;  // Its node has never been active.
    _canvasGroup->alpha = visible ? 1 : 0;
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = visible;
  }

  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace ZazeVazeSample
