#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioMixer;

/// Plays one clip, and any number of one-shots over it. Changes are heard from the end of the frame; hiding stops it.
class AudioSource : public Component {
 public:
  AudioClip clip;
  Ref<AudioMixer> mixer;
  std::string group;
  float volume = 1, pitch = 1;
  /// Kept for its users; all sound is heard from the middle.
  float spatialBlend = 0;
  bool loop = false, mute = false, playOnShown = false;

  void Play();
  void PlayOneShot(AudioClip shot, float volumeScale = 1);
  void Pause();
  void UnPause();
  /// The one-shots too.
  void Stop();
  bool IsPlaying() const;
};
