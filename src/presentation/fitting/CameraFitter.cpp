#include "presentation/fitting/CameraFitter.h"

#include "foundation/events/EventDispatcher.h"

namespace ZazeVaze {

void CameraFitter::OnShown() {
  RegisterListener(EventID::ChangeCamera, Bind(&CameraFitter::OnChangeCamera));
  Refit();
}

void CameraFitter::OnHidden() { RemoveListener(EventID::ChangeCamera, Bind(&CameraFitter::OnChangeCamera)); }

void CameraFitter::OnChangeCamera() {
  _routineOnChangeCamera.Stop();
  _routineOnChangeCamera = StartRoutine(RefitOnceSettled());
}

Routine CameraFitter::RefitOnceSettled() {
  // The canvas, and then the layout under it, must take their new sizes first.
  co_await Frames(2);
  Refit();
}

}  // namespace ZazeVaze
