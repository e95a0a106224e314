#pragma once

#include "engine/scene/Component.h"

namespace ZazeVaze {

/// The base of what fits itself to the screen: when it is shown, and again after each ChangeCamera.
class CameraFitter : public Component {
 protected:
  virtual void Refit() = 0;

 private:
  void OnShown() final;
  void OnHidden() final;
  void OnChangeCamera();
  Routine RefitOnceSettled();

  RoutineHandle _routineOnChangeCamera;
};

}  // namespace ZazeVaze
