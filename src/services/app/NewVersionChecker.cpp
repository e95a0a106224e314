/*
 * Waits in a routine until the remote data has arrived, then checks the version once, because the
 * answer depends on that data.
 */
#include "services/app/NewVersionChecker.h"

#include "services/ads/API.h"
#include "services/remote/FirebaseRemote.h"

namespace ZazeVaze {

Routine NewVersionChecker::CheckOnceConfigured() {
  co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
  CheckNewVersion();
}

void NewVersionChecker::CheckNewVersion() const {
  if (API::NewVersionAvailable()) newVersionUpdatePopup->SetActive(true);
}

}  // namespace ZazeVaze
