#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Button;

namespace ZazeVaze {

/// Makes the back key click the button on its node, interactable or not, unless an InputShield covers it.
class AndroidBackButton : public Component {
 public:
  // Set by the template.
  /// Acts only while its screen is the top one of the popup layer, so that one press closes one popup.
  bool topPopupOnly = false;

 private:
  void OnCreate() override;
  void OnShown() override;
  void Tick() override;
  bool ClaimPress() const;

  Ref<Button> button;
  std::int64_t _shownInFrame = 0;
};

}  // namespace ZazeVaze
