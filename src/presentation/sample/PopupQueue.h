#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

/// Shows notices one after another: each slides in from the left, stays, and drifts up as its CanvasGroup fades.
class PopupQueue : public Component {
 public:
  // Set by the scene.
  float displayTime = 3;

 protected:
  /// Hides the notice until its turn, which may be now.
  void Enqueue(Node& popup);
  /// Otherwise a notice only stays its time.
  virtual bool Animates() const = 0;
  /// Disposes of a notice that has had its turn, and that started out at `initPosition`.
  virtual void Retire(Node& popup, Vec2 initPosition) = 0;

 private:
  void ShowNext();
  Routine Animate();

  std::deque<Ref<Node>> popupQueue;
  Ref<Node> currentPopup;
};
