/*
 * Answers the ad layer's questions about this game from the player's unlocked level, and keeps the
 * count of earned rewards in the game data and as an analytics property.
 */
#include "services/ads/APIHandle.h"

#include "foundation/Utility.h"
#include "foundation/math/Saturating.h"
#include "player/GameData.h"
#include "services/analytics/TrackingManager.h"
#include "services/remote/FirebaseRemote.h"

namespace ZazeVazeSample {

using namespace ZazeVaze;
using Assistants::Helper::Utility;

bool APIHandle::CanShowInter() {
  return GameData::Instance()->LevelUnlocked() >= Utility::GetInt(FirebaseRemote::Instance()->start_show_inter);
}

// Level 0 already passes, so only a negative level would hold native ads back.
bool APIHandle::CanShowNative() { return GameData::Instance()->LevelUnlocked() >= 0; }

bool APIHandle::CanShowMrec() { return GameData::Instance()->LevelUnlocked() >= 0; }

void APIHandle::RewardAdRewardedEvent() {
  GameData& data = *GameData::Instance();
  data.Setrv_count(SaturatingAdd(data.rv_count(), 1));
  TrackingManager::Instance()->SetUserProperty("rv_count", std::to_string(data.rv_count()));
}

}  // namespace ZazeVazeSample
