/*
 * Answers a press with scale, haptic pulse and click sound, and a release with scale alone. Both
 * scalings share one tween, so the latest touch decides where the button is heading.
 */
#include "presentation/buttons/ButtonScaler.h"

#include "presentation/audio/AudioManager.h"
#include "presentation/haptics/VibrationManager.h"

namespace ZazeVaze {
namespace {

constexpr float kPressSeconds = 0.05F, kReleaseSeconds = 0.1F;

}  // namespace

void ButtonScaler::OnPointerDown(const PointerEvent& /*eventData*/) {
  using namespace Vibration;
  if (useScaleEffect) {
    ScaleTo(endScale, kPressSeconds);
    if (VibrationManager::IsInstanceValid()) VibrationManager::Instance()->Vibrate(HapticType::Sort);
  }
  // The haptics and audio managers may be absent from a scene, and the button must still work
  // there.
  if (useAudio && AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
}

void ButtonScaler::OnPointerUp(const PointerEvent& /*eventData*/) {
  if (useScaleEffect) ScaleTo(startScale, kReleaseSeconds);
}

void ButtonScaler::ScaleTo(Vec2 scale, float seconds) {
  // A quick tap releases before the press has finished shrinking; left running, that tween would
  // pull against the new one. Real time keeps buttons moving while game time stands still.
  _tween.Kill();
  _tween = Tween::Scale(GetNode(), scale, seconds).SetEase(Ease::Linear).InRealTime();
}

}  // namespace ZazeVaze
