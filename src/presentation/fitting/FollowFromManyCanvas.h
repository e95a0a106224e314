#pragma once

#include "engine/scene/Component.h"

class Camera;

namespace Vellum::GamePlay {

/// Keeps its node, on a canvas or in the world, over a target that stands under another canvas.
class FollowFromManyCanvas : public Component {
 public:
  // Set by the scene.
  Ref<Node> _target;
  /// Rectangles that fill the screen: on the target's canvas, and on this node's.
  Ref<Node> _fullRectParentTarget, _fullRectParentThis;
  bool _isThisInCanvas = false;
  /// Nothing is followed without one.
  Ref<::Camera> _camera;
  /// Kept for its users; the world is flat.
  float _planeDistance = 0;
  bool _followScale = false;
  float _scaleMultiply = 1;
  /// Switches this node off, `_delayDisable` seconds after the target has gone.
  bool _disableOnTargetDisable = false;
  float _delayDisable = 0;

  void Follow();
  /// Follows from a canvas.
  void SetData(Node& target, Node& fullRectParentTarget, Node& fullRectParentThis);
  /// Follows from the world.
  void SetData(Node& target, Node& fullRectParentTarget, float planeDistance);

  Ref<::Camera> Camera() const { return _camera; }
  void SetCamera(Ref<::Camera> camera) { _camera = camera; }

 private:
  void LateTick() override { Follow(); }
  void LoseTarget();

  bool _disabled = false;  // The switching off has been scheduled.
};

}  // namespace Vellum::GamePlay
