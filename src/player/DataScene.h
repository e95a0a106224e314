#pragma once

#include "foundation/analytics/AnalyticID.h"
#include "foundation/time/DateTime.h"

namespace ZazeVazeSample {

/// How the gameplay scene was entered.
NAMED_ENUM(PlayType, home, replay);

/// What one scene leaves for the next. It is never saved.
struct DataScene {
  bool ShowedSpecDeal = false;
  bool AutoPlay = false;
  float AutoPlaySpeed = 0;
  int CoinValue = 0;  ///< Coins won elsewhere that are still to fly to the home screen's counter.
  int BlockValue = 0;
  int StarChestValue = 0;
  int StarPiggyValue = 0;
  bool IsWin = false;
  bool IsLose = false;
  int ViewingAreaIndex = 0;
  bool MoveIn = false;
  AnalyticID::GameModeName GameModeName = AnalyticID::GameModeName::none;
  ZazeVazeSample::PlayType PlayType = ZazeVazeSample::PlayType::home;

  static DateTime _first_launched_time();
};

}  // namespace ZazeVazeSample
