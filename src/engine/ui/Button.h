#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

/// Clicks when a raycast target on or under its node is tapped.
class Button : public Component, public PressHandler {
 public:
  Signal<> onClick;
  bool interactable = true;

  void OnPointerClick(const PointerEvent& event) override;
};
