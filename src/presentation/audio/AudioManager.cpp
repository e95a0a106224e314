/*
 * Looks up clips by name, plays them on the speakers of AudioPlayer, and keeps GameData and the
 * mixer in step on volume. A name goes through UpdateMusic or UpdateSound to a cached list, from
 * which Pick takes one clip. The volume setters store a value in GameData and then apply it, while
 * their Change counterparts only apply it. AudioPlayer's instance must exist, with its mixer and
 * speakers set, before anything is played or applied.
 */
#include "presentation/audio/AudioManager.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "foundation/random/RandomUlts.h"
#include "player/GameData.h"
#include "presentation/audio/AudioPlayer.h"
#include "presentation/audio/AudioTable.h"

namespace ZazeVaze {
namespace {

using ZazeVazeSample::GameData;

// Serves both the music and the sound rows. Only the first row with a matching key counts, and a
// name without one gives an empty list.
template <class Row, class Name>
std::vector<AudioClip> LoadClips(const std::vector<Row>& rows, Name name) {
  std::vector<AudioClip> clips;
  if (const auto row = std::ranges::find(rows, NameOf(name), &Row::key); row != rows.end()) {
    for (const std::string& path : row->track.resourcePaths) clips.push_back(AudioClip::Load(path));
  }
  return clips;
}

// A negative index asks for a random clip. Of three clips, -1 gives any, 2 the last, and 3 logs an
// error and gives an empty clip. Raising the index to 0 for the check also catches an empty list,
// so GetRandom is not reached without clips.
AudioClip Pick(const std::vector<AudioClip>& clips, int index, std::string_view name) {
  const int count = static_cast<int>(clips.size());
  if (std::max(index, 0) >= count) {
    Log::Error("Audio {} has no clip {}", name, std::max(index, 0));
    return {};
  }
  return index < 0 ? TovixUlts::Ults::RandomUlts::GetRandom(clips) : clips[index];
}

float LengthOf(AudioClip clip) { return clip ? clip.Length() : 0; }

}  // namespace

void AudioManager::OnCreate() {
  SceneSingleton::OnCreate();
  UpdateKey();
}

void AudioManager::OnFirstFrame() {
  const GameData& data = *GameData::Instance();
  // Applies the stored volumes through the Change methods, so nothing is written back to GameData.
  ChangeMasterVolume(data.MasterVolume());
  ChangeMusicVolume(data.MusicVolume());
  ChangeSFXVolume(data.SoundFXVolume());
}

// Also forgets the lists that were loaded from AudioTable; they are loaded again when next asked
// for. If a key occurs twice, try_emplace keeps the first row.
void AudioManager::UpdateKey() {
  MusicTracks.clear();
  SoundTracks.clear();
  for (const MusicAssetItem& row : Serializers.musicAsset) MusicTracks.try_emplace(row.key, row.listAudio);
  for (const SoundAssetItem& row : Serializers.soundAsset) SoundTracks.try_emplace(row.key, row.listAudio);
}

const std::vector<AudioClip>& AudioManager::UpdateMusic(eMusicName name) {
  // Rows from Serializers take precedence, as the table is consulted only for a name not yet in
  // the map. An empty result is kept too, so a missing name is looked up once. The returned
  // reference lasts until UpdateKey clears the map.
  if (!MusicTracks.contains(name)) MusicTracks[name] = LoadClips(AudioTable::Load().musicTracksSerializers, name);
  return MusicTracks[name];
}

const std::vector<AudioClip>& AudioManager::UpdateSound(eSoundName name) {
  if (!SoundTracks.contains(name)) SoundTracks[name] = LoadClips(AudioTable::Load().soundTracksSerializers, name);
  return SoundTracks[name];
}

void AudioManager::Shot(AudioClip clip, float volume) {
  if (clip) soundSpeaker().PlayOneShot(clip, volume);
}

void AudioManager::StopSFX() { soundSpeaker().Stop(); }

void AudioManager::PlayMusic(eMusicName filename, bool loop) {
  const AudioClip clip = GetAudioClip(filename);
  // Without a clip, the music that is playing goes on.
  if (!clip) return;
  AudioSource& speaker = musicSpeaker();
  speaker.clip = clip;
  speaker.loop = loop;
  speaker.Play();
}

// An empty clip matches nothing, not even a speaker that has no clip.
bool AudioManager::IsSameMusicClip(AudioClip clip) const { return clip && musicSpeaker().clip == clip; }

void AudioManager::Fade(float volume, float duration) {
  // With music switched off, a fade must not bring its volume up again.
  if (GameData::Instance()->Music()) mixerAudioManager().FadeMusicVolume(volume, duration);
}

void AudioManager::PauseMusic() { musicSpeaker().Pause(); }

void AudioManager::ResumeMusic() { musicSpeaker().UnPause(); }

void AudioManager::StopMusic() { musicSpeaker().Stop(); }

void AudioManager::ChangePitch(float pitch) { musicSpeaker().pitch = pitch; }

AudioClip AudioManager::GetAudioClip(eMusicName s, int index) { return Pick(UpdateMusic(s), index, NameOf(s)); }

AudioClip AudioManager::GetAudioClip(eSoundName s, int index) { return Pick(UpdateSound(s), index, NameOf(s)); }

float AudioManager::LengthOfAudioClip(eMusicName s, int index) { return LengthOf(GetAudioClip(s, index)); }

float AudioManager::LengthOfAudioClip(eSoundName s, int index) { return LengthOf(GetAudioClip(s, index)); }

void AudioManager::SetMusic(bool value) {
  GameData::Instance()->SetMusic(value);
  // The switch overwrites the stored volume as well: from 0.4, off stores 0 and on then stores 1.
  SetMusicVolume(value ? 1 : 0);
}

void AudioManager::SetSFX(bool value) {
  GameData::Instance()->SetSoundFX(value);
  SetSFXVolume(value ? 1 : 0);
}

void AudioManager::Mute(bool value) {
  GameData::Instance()->SetMuteAll(value);
  // Reversed compared with the two switches above: true means silence.
  SetMasterVolume(value ? 0 : 1);
}

void AudioManager::SetMasterVolume(float value) {
  GameData::Instance()->SetMasterVolume(value);
  ChangeMasterVolume(value);
}

void AudioManager::SetMusicVolume(float value) {
  GameData::Instance()->SetMusicVolume(value);
  ChangeMusicVolume(value);
}

void AudioManager::SetSFXVolume(float value) {
  GameData::Instance()->SetSoundFXVolume(value);
  ChangeSFXVolume(value);
}

void AudioManager::ChangeMasterVolume(float value) { mixerAudioManager().ChangeMasterVolume(value); }

void AudioManager::ChangeMusicVolume(float value) { mixerAudioManager().ChangeMusicVolume(value); }

void AudioManager::ChangeSFXVolume(float value) { mixerAudioManager().ChangeSFXVolume(value); }

MixerAudioManager& AudioManager::mixerAudioManager() { return *AudioPlayer::Instance()->mixerAudioManager; }

AudioSource& AudioManager::musicSpeaker() { return *AudioPlayer::Instance()->musicSpeaker; }

AudioSource& AudioManager::soundSpeaker() { return *AudioPlayer::Instance()->soundSpeaker; }

}  // namespace ZazeVaze
