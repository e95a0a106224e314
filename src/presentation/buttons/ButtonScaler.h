#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace ZazeVaze {

/// A button's answer to a press: it gives way, pulses and clicks.
class ButtonScaler : public Component, public PressHandler {
 public:
  // Set by the template.
  Vec2 startScale{1, 1}, endScale{0.92F, 0.92F};
  bool useAudio = true;
  /// The pulse goes with it.
  bool useScaleEffect = true;

  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;

 private:
  void ScaleTo(Vec2 scale, float seconds);

  Tween _tween;
};

}  // namespace ZazeVaze
