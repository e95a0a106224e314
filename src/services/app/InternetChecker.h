#pragma once

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVaze {

/// Brings up the no-internet popup when the game starts, or regains the focus, offline.
class InternetChecker : public SceneSingleton<InternetChecker> {
 public:
  // Set by the scene.
  bool _check = true;
  Ref<Node> noInternetPopup;

  /// The device reaches no network.
  static bool SHasTurnOffInternet();
  /// The same, but never while the check is off.
  bool HasTurnOffInternet() const { return _check && SHasTurnOffInternet(); }

 private:
  void OnFirstFrame() override { Check(); }
  void OnFocusChanged(bool hasFocus) override;
  void Check() const;
};

}  // namespace ZazeVaze
