#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/patterns/SceneSingleton.h"
#include "presentation/audio/eSoundName.h"

class AudioSource;

namespace ZazeVaze {

class MixerAudioManager;

template <class Name>
struct AudioAssetItem {
  Name key = Name::None;
  std::vector<AudioClip> listAudio;
};
using MusicAssetItem = AudioAssetItem<eMusicName>;
using SoundAssetItem = AudioAssetItem<eSoundName>;

/// Clips that a scene supplies itself. They hold over the audio table, and the first row of a key wins.
struct AudioAsset {
  std::vector<MusicAssetItem> musicAsset;
  std::vector<SoundAssetItem> soundAsset;
};

/// Plays sounds and music by name, and keeps the player's volumes. A name without a clip is logged, and stays silent.
class AudioManager : public SceneSingleton<AudioManager> {
 public:
  /// As an index: any one of the name's clips.
  static constexpr int kRandomClip = -1;

  // Set by the scene.
  AudioAsset Serializers;

  /// Plays once, over whatever else is playing.
  void Shot(eSoundName filename, float volume = 1) { ShotWithIndex(filename, kRandomClip, volume); }
  void Shot(AudioClip clip, float volume = 1);
  void ShotWithIndex(eSoundName filename, int index, float volume = 1) { Shot(GetAudioClip(filename, index), volume); }
  void StopSFX();

  void PlayMusic(eMusicName filename, bool loop = true);
  bool IsSameMusicClip(AudioClip clip) const;
  /// Fades the music, unless the player has switched it off.
  void Fade(float volume, float duration);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  void ChangePitch(float pitch);

  AudioClip GetAudioClip(eMusicName s, int index = kRandomClip);
  AudioClip GetAudioClip(eSoundName s, int index = kRandomClip);
  float LengthOfAudioClip(eMusicName s, int index = kRandomClip);
  float LengthOfAudioClip(eSoundName s, int index = kRandomClip);

  // The player's switches and volumes: saved, and applied.
  void SetMusic(bool value);
  void SetSFX(bool value);
  void Mute(bool value);
  void SetMasterVolume(float value);
  void SetMusicVolume(float value);
  void SetSFXVolume(float value);

  // Applied, but not saved.
  void ChangeMasterVolume(float value);
  void ChangeMusicVolume(float value);
  void ChangeSFXVolume(float value);

  static MixerAudioManager& mixerAudioManager();
  static AudioSource& musicSpeaker();
  static AudioSource& soundSpeaker();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void UpdateKey();
  const std::vector<AudioClip>& UpdateMusic(eMusicName name);
  const std::vector<AudioClip>& UpdateSound(eSoundName name);

  std::map<eMusicName, std::vector<AudioClip>> MusicTracks;
  std::map<eSoundName, std::vector<AudioClip>> SoundTracks;
};

}  // namespace ZazeVaze
