/*
 * Asks TimeManager for a scale of 0 when shown, and withdraws that request only when a retry
 * succeeds.
 */
#include "services/app/InternetPopUp.h"

#include "engine/ui/Button.h"
#include "services/app/InternetChecker.h"
#include "services/app/TimeManager.h"

namespace ZazeVaze {

void InternetPopUp::OnFirstFrame() { retryButton->onClick.Add(Bind(&InternetPopUp::RetryClick)); }

void InternetPopUp::OnShown() { TimeManager::Instance()->Add(0); }

void InternetPopUp::RetryClick() {
  // While still offline, the popup and its pause both stay.
  if (InternetChecker::Instance()->HasTurnOffInternet()) return;
  TimeManager::Instance()->Remove(0);
  SetActive(false);
}

}  // namespace ZazeVaze
