/*
 * Offers the update while a request for a scale of 0 stops the game. OnShown adds the request and
 * OnHidden withdraws it, so each way of closing the popup lets the game go on.
 */
#include "services/app/NewVersionUpdatePopup.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "platform/System.h"
#include "services/ads/API.h"
#include "services/app/TimeManager.h"
#include "services/remote/FirebaseRemote.h"

namespace ZazeVaze {

void NewVersionUpdatePopup::OnFirstFrame() {
  // Read once, so the remote configuration must have arrived before the first frame;
  // NewVersionChecker opens the popup only after that.
  forceUpdate = FirebaseRemote::Instance()->GetStoreConfig().ForceUpdate;
  updateBtn->onClick.Add(Bind(&NewVersionUpdatePopup::UpdateBtnClick));
  laterBtn->onClick.Add(Bind(&NewVersionUpdatePopup::LaterBtnClick));
  laterBtn->SetActive(!forceUpdate);
}

void NewVersionUpdatePopup::OnShown() { TimeManager::Instance()->Add(0); }

void NewVersionUpdatePopup::OnHidden() { TimeManager::Instance()->Remove(0); }

void NewVersionUpdatePopup::UpdateBtnClick() {
  Engine::Host().system.OpenUrl(API::StoreLinkGame());
  // A forced update leaves the popup open, so a player who comes back from the store still finds
  // the game paused.
  if (!forceUpdate) SetActive(false);
}

}  // namespace ZazeVaze
