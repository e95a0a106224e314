/*
 * Shows a loaded app-open ad if ads are not removed and CanShowAOA agrees. With none loaded it
 * only starts a load, which a later call can use. An empty unit id makes the whole call do
 * nothing.
 */
#include "services/ads/AppOpenManager.h"

#include "engine/OutsideServices.h"
#include "platform/services/AdMediation.h"
#include "services/ads/API.h"
#include "services/ads/APIHandle.h"
#include "services/ads/ZazeVazeSettings.h"

namespace ZazeVaze {

const std::string& AppOpenManager::AppOpenAdUnitId() const { return ZazeVazeSettings::Instance().applovinAppOpenID; }

void AppOpenManager::ShowAdIfReady() const {
  const std::string& unit = AppOpenAdUnitId();
  if (unit.empty()) return;

  platform::AdMediation& ads = OutsideServices().ads;
  if (!ads.IsReady(platform::AdFormat::AppOpen, unit)) {
    ads.Load(platform::AdFormat::AppOpen, unit);
  } else if (!API::Instance()->IsRemoveAds() && ZazeVazeSample::APIHandle::CanShowAOA()) {
    ads.Show(platform::AdFormat::AppOpen, unit);
  }
}

}  // namespace ZazeVaze
