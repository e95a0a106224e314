/*
 * Starts a popup's opening or closing by resetting its animator and raising one of two flags, then
 * follows the clip through its events. OnClipEvent turns their names into calls that run the
 * caller's actions and switch the click blocker on at the start and off at the end. When closing
 * ends, both flags go down.
 */
#include "presentation/animator/PopupAnimatorController.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace TovixUlts {

void PopupAnimatorController::SetEnableAnimator(bool value) { animator->autoUpdate = value; }

void PopupAnimatorController::Shake(float duration, Vec2 strength, int vibratio, float randomness, Curve easeMove) {
  // Stops an earlier shake and puts the content back at zero, so that its leftover offset does not
  // become the new resting place.
  Tween::KillAll(*mainContentRect);
  mainContentRect->SetAnchoredPosition({0, 0});
  Tween::Shake(*mainContentRect, duration, strength, vibratio, randomness).SetEase(std::move(easeMove));
}

void PopupAnimatorController::StartEventAnimOpenPopup() {
  eventStartAnimOpenPopup();
  blockClickObj->SetActive(true);
}

void PopupAnimatorController::EndEventAnimOpenPopup() {
  blockClickObj->SetActive(false);
  eventEndAnimOpenPopup();
}

void PopupAnimatorController::StartEventAnimClosePopup() {
  eventStartAnimClosePopup();
  blockClickObj->SetActive(true);
}

void PopupAnimatorController::EndEventAnimClosePopup() {
  blockClickObj->SetActive(false);
  eventEndAnimClosePopup();
  animator->SetBool(openBool, false);
  animator->SetBool(closeBool, false);
}

void PopupAnimatorController::OnCreate() { animator->onEvent.Add(Bind(&PopupAnimatorController::OnClipEvent)); }

void PopupAnimatorController::OnHidden() {
  // Applies only to a popup whose open flag is still up; one that is closing, or has closed, is
  // left alone.
  if (!animator->GetBool(closeBool) && animator->GetBool(openBool)) CloseAnimator();
}

void PopupAnimatorController::OnClipEvent(const std::string& name) {
  // The clips refer to these methods by text, so renaming an event means changing it here too.
  // Other names are ignored.
  if (name == "StartEventAnimOpenPopup") StartEventAnimOpenPopup();
  if (name == "EndEventAnimOpenPopup") EndEventAnimOpenPopup();
  if (name == "StartEventAnimClosePopup") StartEventAnimClosePopup();
  if (name == "EndEventAnimClosePopup") EndEventAnimClosePopup();
}

void PopupAnimatorController::Restart(bool open) {
  // Both flags go down first, or the old one would lead straight out of the default state again.
  animator->SetBool(openBool, false);
  animator->SetBool(closeBool, false);
  animator->Rebind();
  animator->Advance(0);
  animator->SetBool(open ? openBool : closeBool, true);
}

}  // namespace TovixUlts
