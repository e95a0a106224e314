#pragma once

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVaze::Vibration {

/// From nothing, through a light tick, to a firm knock.
enum class HapticType { None, Sort, Medium, Hard };

/// Gives haptic pulses while the player's setting allows them.
class VibrationManager : public SceneSingleton<VibrationManager> {
 public:
  void Vibrate(HapticType type);

 private:
  void OnFirstFrame() override;
};

}  // namespace ZazeVaze::Vibration
