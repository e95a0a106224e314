#pragma once

#include "presentation/canvas/BaseUI.h"

class Button;

namespace TovixUlts {
class AnimatorController;
}

/// The offer to remove the ads. It closes by itself once that is bought.
class RemoveAdsPopup : public ZazeVaze::BaseUI {
 public:
  // Set by the template.
  Ref<Button> _closeButton;
  Ref<TovixUlts::AnimatorController> _popupAnimatorController;

  void Pop() override;

 private:
  void OnShown() override;
  void OnFirstFrame() override;
  void OnHidden() override;
};
