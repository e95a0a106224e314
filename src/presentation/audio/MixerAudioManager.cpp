/*
 * Turns volumes of 0 to 1 into the decibels that the mixer's groups take. Changes and fades share
 * ToDecibels, and reading goes back through Remap, which is not its inverse: 0.1 is set as -20 dB
 * and reads back as 0.75.
 */
#include "presentation/audio/MixerAudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Log.h"

namespace ZazeVaze {
namespace {

constexpr float kSilentDecibels = -80;

// Zero and below need their own case, as the logarithm of 0 is minus infinity. Volumes above 1
// count as 1, which is 0 dB; 0.5 gives about -6 dB.
float ToDecibels(float volume) { return volume > 0 ? 20 * std::log10(std::min(volume, 1.0F)) : kSilentDecibels; }

}  // namespace

void MixerAudioManager::FadeMasterVolume(float value, float duration, Action callback) {
  Fade(masterMixerGroupName, value, duration, std::move(callback));
}

void MixerAudioManager::FadeMusicVolume(float value, float duration, Action callback) {
  Fade(musicMixerGroupName, value, duration, std::move(callback));
}

void MixerAudioManager::Change(const std::string& group, float value) {
  masterMixer->SetDecibels(group, ToDecibels(value));
}

// Runs evenly in decibels, not in volume. The group's name is captured by value, because the tween
// outlives this call.
void MixerAudioManager::Fade(const std::string& group, float value, float duration, Action callback) {
  Tween::Value(*masterMixer, masterMixer->Decibels(group).value_or(0), ToDecibels(value), duration,
               Bind([this, group](float decibels) { masterMixer->SetDecibels(group, decibels); }))
      .SetEase(Ease::Linear)
      .OnComplete(std::move(callback));
}

float MixerAudioManager::Read(const std::string& group) const {
  const float decibels = masterMixer->Decibels(group).value_or(0);
  Log::Info("{}", decibels);
  return Remap(decibels);
}

}  // namespace ZazeVaze
