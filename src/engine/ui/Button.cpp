/*
 * Passes a click on to the listeners unless the button's own switch or a CanvasGroup at or above
 * its node forbids it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventSystem.h"

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable && EventSystem::IsInteractable(GetNode())) onClick.Emit();
}
