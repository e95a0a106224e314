#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/Args.h"
#include "presentation/canvas/eUIName.h"

namespace ZazeVaze {

/// The component at the root of every screen. CanvasManager makes, shows, hides and reuses it.
class BaseUI : public Component {
 public:
  // Set by the manager, once the hooks of the first showing have run.
  eUIType uiType = eUIType::Menu;
  eUIName uiName = eUIName::None;

  /// Runs on every push, when the screen is already shown and on top.
  virtual void Init(const Args& /*args*/) {}
  /// Closes the screen. One that animates out overrides this, and calls it when the animation has ended.
  virtual void Pop();
};

}  // namespace ZazeVaze
