/*
 * Flips the state on a click, and sets state and mark before signalling, so that a listener finds
 * both up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"

void Toggle::SetIsOn(bool on) {
  if (std::exchange(_on, on) == on) return;
  if (mark) mark->SetActive(on);
  onValueChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable && EventSystem::IsInteractable(GetNode())) SetIsOn(!_on);
}

void Toggle::OnCreate() {
  if (mark) mark->SetActive(_on);
}
