/*
 * Carries a target's position from one canvas to another, or into the world, by way of viewport
 * coordinates, which both sides share. LateTick calls Follow each frame, and SetData chooses the
 * target and which of the two conversions is used.
 */
#include "presentation/fitting/FollowFromManyCanvas.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/routines/CoroutineUtils.h"
#include "foundation/scene/CanvasPositioningExtensions.h"

namespace Vellum::GamePlay {

using TovixUlts::CoroutineUtils;
using TovixUlts::Ults::CanvasPositioningExtensions;

void FollowFromManyCanvas::Follow() {
  // This comes first, so without a camera even a lost target goes unnoticed, and canvas following
  // stops too.
  if (!_camera) return;
  if (_disableOnTargetDisable && !(_target && _target->IsActiveInScene())) return LoseTarget();
  if (!_target) return;

  Node& node = GetNode();
  // `_fullRectParentTarget` must be set by now, and `_fullRectParentThis` as well when this node
  // is on a canvas; neither is checked.
  const Vec2 viewport =
      CanvasPositioningExtensions::WorldPositionToViewport(*_fullRectParentTarget, _target->Position());
  if (_isThisInCanvas) {
    node.SetLocalPosition(CanvasPositioningExtensions::ViewportToCanvasPosition(*_fullRectParentThis, viewport));
  } else {
    node.SetPosition(_camera->ViewportToWorld(viewport));
  }
  if (_followScale) node.SetScale(_target->Scale() * _scaleMultiply);
}

void FollowFromManyCanvas::SetData(Node& target, Node& fullRectParentTarget, Node& fullRectParentThis) {
  _target = target;
  _fullRectParentTarget = fullRectParentTarget;
  _fullRectParentThis = fullRectParentThis;
  _isThisInCanvas = true;
}

void FollowFromManyCanvas::SetData(Node& target, Node& fullRectParentTarget, float planeDistance) {
  _target = target;
  _fullRectParentTarget = fullRectParentTarget;
  _planeDistance = planeDistance;
  _isThisInCanvas = _disabled = false;
}

void FollowFromManyCanvas::LoseTarget() {
  _target = nullptr;
  // Follow comes back here every frame once the target is null, so the flag keeps the switching
  // off from being scheduled again.
  if (std::exchange(_disabled, true)) return;
  CoroutineUtils::DelayedCall(*this, _delayDisable, Bind([this] { SetActive(false); }));
}

}  // namespace Vellum::GamePlay
