#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

/// A switch that a tap flips.
class Toggle : public Component, public PressHandler {
 public:
  Signal<bool> onValueChanged;
  bool interactable = true;
  /// Optional: active while the toggle is on.
  Ref<Node> mark;

  bool IsOn() const { return _on; }
  /// Signals when that is a change.
  void SetIsOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  bool _on = false;
};
