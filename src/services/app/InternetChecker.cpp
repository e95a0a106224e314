/*
 * Tests the network at the start and on each return of the focus, and only ever opens the popup;
 * InternetPopUp closes it after a successful retry.
 */
#include "services/app/InternetChecker.h"

#include "engine/Engine.h"
#include "platform/Network.h"

namespace ZazeVaze {

bool InternetChecker::SHasTurnOffInternet() { return !Engine::Host().network.IsReachable(); }

void InternetChecker::OnFocusChanged(bool hasFocus) {
  if (hasFocus) Check();
}

void InternetChecker::Check() const {
  if (HasTurnOffInternet()) noInternetPopup->SetActive(true);
}

}  // namespace ZazeVaze
