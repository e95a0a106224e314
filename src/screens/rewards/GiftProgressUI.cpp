/*
 * Shows a milestone's state, and opens the reward preview without a press as soon as the gift can
 * be claimed.
 */
#include "screens/rewards/GiftProgressUI.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "screens/rewards/HiddenRewardClick.h"

namespace Vellum::UI {

void GiftProgressUI::UpdateState(bool canClaim, std::string_view progress) {
  if (canClaim) _hiddenRewardClick->ShowRw();
  _textProgress->SetText(progress);
  for (const auto& particles : _listParticle) particles->SetActive(canClaim);
}

void GiftProgressUI::SetClaimed(bool claimed) { _claimedMark->SetActive(claimed); }

}  // namespace Vellum::UI
