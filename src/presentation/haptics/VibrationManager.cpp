/*
 * Maps a haptic strength to one of three pulse lengths, and readies the vibrator on the first
 * frame; pulses asked for earlier do nothing.
 */
#include "presentation/haptics/VibrationManager.h"

#include "player/GameData.h"
#include "presentation/haptics/Vibration.h"

namespace ZazeVaze::Vibration {

void VibrationManager::Vibrate(HapticType type) {
  if (!ZazeVazeSample::GameData::Instance()->Vibrate()) return;
  // None matches no line, so it gives no pulse.
  if (type == HapticType::Sort) Vibration::VibrateNormal();
  if (type == HapticType::Medium) Vibration::VibratePop();
  if (type == HapticType::Hard) Vibration::VibratePeek();
}

void VibrationManager::OnFirstFrame() { Vibration::Init(); }

}  // namespace ZazeVaze::Vibration
