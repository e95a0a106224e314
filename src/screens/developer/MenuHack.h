#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;
class Toggle;

namespace ZazeVazeSample {

/// The developer's panel: sets the coins, jumps to a level, hides the UI for a recording, and keeps ads away.
class MenuHack : public Component {
 public:
  // Set by the scene.
  Ref<Button> _btnOpenMenu, _btnHide;
  Ref<Node> Content;
  Ref<InputField> _inputCoin;
  Ref<Button> _btnSetCoin;
  Ref<InputField> _inputLevel;
  Ref<Button> _btnLoadLevel;
  Ref<Toggle> _toggleHideUI;

 private:
  void OnCreate() override;
  void Tick() override;
  void ToggleContent();
  void SetCoin();
  void LoadLevel();
  void SetUIVisible(bool visible);

  bool pauseUpdate = false;  // A change of the UI's visibility is on its way.
};

}  // namespace ZazeVazeSample
