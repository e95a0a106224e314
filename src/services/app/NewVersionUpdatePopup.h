#pragma once

#include "engine/scene/Component.h"

class Button;

namespace ZazeVaze {

/// Pauses the game to offer the store's newer version. A forced update cannot be put off.
class NewVersionUpdatePopup : public Component {
 public:
  // Set by the scene.
  Ref<Button> updateBtn;
  Ref<Button> laterBtn;

 private:
  void OnFirstFrame() override;
  void OnShown() override;
  void OnHidden() override;
  void UpdateBtnClick();
  void LaterBtnClick() { SetActive(false); }

  bool forceUpdate = false;
};

}  // namespace ZazeVaze
