#pragma once

#include "engine/scene/Signal.h"
#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVaze {

/// Explains the permission to track before the system asks for it.
class ATTPopup : public SceneSingleton<ATTPopup> {
 public:
  // Set by the scene.
  Ref<Node> attPreObject;

  /// Kept in the device's preferences.
  static bool ShowedATT();
  static void SetShowedATT(bool showed);

  /// True when the explanation is due: it is then shown, and calls back once the player goes on.
  bool CheckATTReadly(Action callBack);
  void NextClick();

 private:
  Signal<> nextAction;
};

}  // namespace ZazeVaze
