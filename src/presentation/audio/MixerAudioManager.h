#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioMixer;

namespace ZazeVaze {

/// Sets the mixer's three groups from volumes between 0 and 1.
class MixerAudioManager : public Component {
 public:
  // Set by the scene.
  Ref<AudioMixer> masterMixer;
  std::string masterMixerGroupName = "Master";
  std::string musicMixerGroupName = "Music";
  std::string soundFXMixerGroupName = "SoundFX";

  void ChangeMasterVolume(float value) { Change(masterMixerGroupName, value); }
  void ChangeMusicVolume(float value) { Change(musicMixerGroupName, value); }
  void ChangeSFXVolume(float value) { Change(soundFXMixerGroupName, value); }
  void FadeMasterVolume(float value, float duration, Action callback = {});
  void FadeMusicVolume(float value, float duration, Action callback = {});

  /// The group's decibels, which are also logged, through Remap.
  float GetMusicVolumn() const { return Read(musicMixerGroupName); }
  float GetSoundFXVolumn() const { return Read(soundFXMixerGroupName); }
  /// Spreads the decibels from silence to full volume evenly over 0 to 1.
  static float Remap(float value) { return (value + 80) / 80; }

 private:
  void Change(const std::string& group, float value);
  void Fade(const std::string& group, float value, float duration, Action callback);
  float Read(const std::string& group) const;
};

}  // namespace ZazeVaze
