#include "gameplay/flow/FirstTimeReport.h"

#include <utility>

#include "player/GameData.h"
#include "services/analytics/TrackingManager.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {

void ReportFirstTime(bool& flag, eData key) {
  if (std::exchange(flag, true)) return;
  SaveGameData::SaveData(key, flag);
  TrackingManager::Instance()->TrackFirebaseEvent(NameOf(key),
                                                  {{"playtime", GameData::Instance()->GetPlayTimeMiniSecond()}});
}

}  // namespace ZazeVazeSample
