#pragma once

#include "presentation/canvas/SingletonUI.h"

class Button;

namespace TovixUlts {
class AnimatorController;
}

/// The shop, for a player who is short of coins away from home.
class ShopPopup : public ZazeVaze::SingletonUI<ShopPopup> {
 public:
  // Set by the template.
  Ref<Button> _btnClose;
  /// At home the tab bar leads out of it, and it has no close button.
  bool _isHome = false;
  /// Without one it closes at once.
  Ref<TovixUlts::AnimatorController> _animator;

  void Pop() override;

 private:
  void OnShown() override;
  void OnFirstFrame() override;
};
