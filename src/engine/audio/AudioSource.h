#pragma once

#include <string>
#include <vector>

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

  /// From the start. A hidden source plays nothing.
  void Play();
  void PlayOneShot(AudioClip shot, float volumeScale = 1);
  void Pause();
  void UnPause();
  /// The one-shots too.
  void Stop();
  /// Its clip or a one-shot can be heard; not while it is paused.
  bool IsPlaying() const;

 private:
  struct Voice {
    platform::VoiceId id = 0;
    float volumeScale = 1;
    bool isOneShot = false;
    platform::VoiceSettings settings;
  };

  void OnShown() override;
  void LateTick() override;
  void OnHidden() override;

  void Start(AudioClip sound, Voice voice);
  platform::VoiceSettings SettingsFor(const Voice& voice) const;

  std::vector<Voice> _voices;
  bool _paused = false;
};
