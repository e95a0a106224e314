/*
 * Takes the first launch time from GameData, which keeps it between runs.
 */
#include "player/DataScene.h"

#include "player/GameData.h"

namespace ZazeVazeSample {

DateTime DataScene::_first_launched_time() { return GameData::Instance()->_first_launched_time(); }

}  // namespace ZazeVazeSample
