/*
 * Turns the public fields of a source into settings for the voices it has started. Play,
 * PlayOneShot and Stop act on the speaker at once, while changes to volume, pitch, mute or pause
 * reach running voices in LateTick, which also drops voices that have ended. One list holds the
 * main clip and the one-shots, told apart by a flag.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace {

platform::Sound& Speaker() { return Engine::Host().sound; }

}  // namespace

void AudioSource::Play() {
  for (const Voice& voice : _voices) {
    if (!voice.isOneShot) Speaker().Stop(voice.id);
  }
  // Cleared before Start, which copies the flag into the new voice's settings; otherwise the clip
  // would begin paused.
  _paused = false;
  Start(clip, {});
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
  Start(shot, {.volumeScale = volumeScale, .isOneShot = true});
}

// Pausing a source with nothing to hear leaves the flag off, so a later one-shot does not start
// paused.
void AudioSource::Pause() { _paused = _paused || IsPlaying(); }

void AudioSource::UnPause() { _paused = false; }

void AudioSource::Stop() {
  for (const Voice& voice : _voices) Speaker().Stop(voice.id);
  _voices.clear();
  _paused = false;
}

bool AudioSource::IsPlaying() const {
  return !_paused && std::ranges::any_of(_voices, [](const Voice& voice) { return !Speaker().HasEnded(voice.id); });
}

void AudioSource::OnShown() {
  if (playOnShown) Play();
}

void AudioSource::LateTick() {
  std::erase_if(_voices, [](const Voice& voice) { return Speaker().HasEnded(voice.id); });
  for (Voice& voice : _voices) {
    const platform::VoiceSettings settings = SettingsFor(voice);
    // The speaker is told only of differences, so an unchanged voice costs no call.
    if (settings != voice.settings) Speaker().Adjust(voice.id, settings);
    voice.settings = settings;
  }
}

void AudioSource::OnHidden() { Stop(); }

void AudioSource::Start(AudioClip sound, Voice voice) {
  if (!sound || !IsShown()) return;
  voice.settings = SettingsFor(voice);
  voice.id = Speaker().Play(sound.Id(), voice.settings);
  _voices.push_back(voice);
}

platform::VoiceSettings AudioSource::SettingsFor(const Voice& voice) const {
  // The scale may exceed 1: volume 0.5 with scale 2 gives 1, before mixer and listener are
  // applied.
  const float own = mute ? 0 : std::clamp(volume, 0.0F, 1.0F) * std::max(voice.volumeScale, 0.0F);
  return {.gain = own * (mixer ? mixer->Gain(group) : 1) * AudioListener::Volume(),
          .pitch = std::max(pitch, 0.0F),
          .loop = loop && !voice.isOneShot,
          .paused = _paused};
}
