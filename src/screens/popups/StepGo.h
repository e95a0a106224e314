#pragma once

namespace ZazeVazeSample {

/// What AreYouSurePopup asks about; its one argument.
enum class StepGo { GoHome, ReplayPause, GiveUp };

}  // namespace ZazeVazeSample
