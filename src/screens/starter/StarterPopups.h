#pragma once

#include "presentation/canvas/SingletonUI.h"

class Button;

namespace TovixUlts {
class AnimatorController;
}

// The least that a game needs of these two screens. A scene can put them in the place of the full ones.
namespace ProjectTemplate::Scripts::UI {

class ShopPopup : public ZazeVaze::SingletonUI<ShopPopup> {
 public:
  // Set by the template.
  Ref<Button> _btnClose;

 private:
  void OnCreate() override;
};

/// Goes on to the next level, and rewards nothing.
class VictoryPopup : public ZazeVaze::SingletonUI<VictoryPopup> {
 public:
  // Set by the template.
  Ref<TovixUlts::AnimatorController> _animator;
  Ref<Button> _btnNext;

 private:
  void OnCreate() override;
  void OnShown() override;
  void Next();
};

}  // namespace ProjectTemplate::Scripts::UI
