/*
 * Plays one toast from its beginning and switches it off after a delay, which makes the item free
 * to be used again.
 */
#include "presentation/toast/ToastDisplayItemController.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "foundation/routines/CoroutineUtils.h"

namespace ZazeVazeSample {
namespace {

constexpr float kToastSeconds = 1;

}  // namespace

void ToastDisplayItemController::ShowToast(const std::vector<std::string>& mess) {
  SetToastText(mess);
  animator->Play("Anim", 0, true);
  // A step of no time, so the restarted state need not wait for time to pass.
  animator->Advance(0);
  TovixUlts::CoroutineUtils::DelayedCall(*this, kToastSeconds, Bind(&ToastDisplayItemController::Disable));
}

void ToastDisplayItemController::SetToastText(const std::vector<std::string>& mess) {
  // An empty list clears the label, which may still hold an earlier toast's text.
  toastText->SetText(mess.empty() ? std::string_view() : mess.front());
}

}  // namespace ZazeVazeSample
