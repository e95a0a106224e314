#pragma once

#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioManager.h"

namespace ZazeVaze {

/// One object's own audio source, which follows the game's pause and mute events.
/// Without a source, every operation logs that and does nothing.
class AudioObjectController : public Component {
 public:
  // Set by the template.
  /// This node's when empty.
  Ref<AudioSource> audioSource;

  /// Plays in place of what the source was playing.
  void ShotAudioClip(AudioClip clip, float volume);
  /// `Name` is eSoundName or eMusicName, here and below.
  template <class Name>
  void ShotAudioClip(Name name, int index, float volume) {
    ShotAudioClip(AudioManager::Instance()->GetAudioClip(name, index), volume);
  }
  /// Plays once over what the source is playing.
  void ShotAudioClipNoAdd(AudioClip clip);
  template <class Name>
  void ShotAudioClipNoAdd(Name name, int index) {
    ShotAudioClipNoAdd(AudioManager::Instance()->GetAudioClip(name, index));
  }
  template <class Name>
  float LengthOfClip(Name name, int index) const {
    return HasSource() ? AudioManager::Instance()->LengthOfAudioClip(name, index) : 0;
  }

  void ClearAudioClip();
  void StopAudioClip();
  void Play();
  void Pause();
  void UnPause();
  /// `fadeSpeed` is the fade's length in seconds.
  void FadeVolume(float volume, float fadeSpeed, Action callback = {});

  bool IsPlaying() const { return HasSource() && audioSource->IsPlaying(); }
  bool Mute() const { return HasSource() && audioSource->mute; }
  void SetMute(bool mute);
  bool Loop() const { return HasSource() && audioSource->loop; }
  void SetLoop(bool loop);
  float Volume() const { return HasSource() ? audioSource->volume : 0; }
  void SetVolume(float volume);
  float SpatialBlend() const { return HasSource() ? audioSource->spatialBlend : 0; }
  void SetSpatialBlend(float blend);

 private:
  void OnFirstFrame() override;
  bool HasSource() const;
  bool CanPlay() const;
};

}  // namespace ZazeVaze
