/*
 * A tap on the button asks for a rewarded ad, and the ad's callback grants the listed items if the
 * reward was earned.
 */
#include "screens/album/CollectAds.h"

#include "engine/ui/Button.h"
#include "player/GameData.h"
#include "services/ads/API.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace ProjectTemplate {

void CollectAds::OnCreate() {
  _btn->onClick.Add(Bind([this] { API::Instance()->ShowReward(Bind(&CollectAds::OnAdClosed), _locationTracking); }));
}

void CollectAds::OnAdClosed(bool earned) {
  // An ad that closes without a reward grants nothing, and the button can be tapped again.
  if (!earned) return;
  for (const CurrencyInfo& item : _listCurrencyInfo) {
    GameData::Instance()->CollectItem(item, true, _locationTracking, true, "ads");
  }
}

}  // namespace ProjectTemplate
