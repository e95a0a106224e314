#pragma once

#include "engine/scene/Component.h"

class Button;

namespace ZazeVaze {

/// Holds the game still until a retry finds the network.
class InternetPopUp : public Component {
 public:
  // Set by the scene.
  Ref<Button> retryButton;

 private:
  void OnFirstFrame() override;
  void OnShown() override;
  void RetryClick();
};

}  // namespace ZazeVaze
