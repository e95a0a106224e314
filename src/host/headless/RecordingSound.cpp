/*
 * Keeps the name of each loaded clip and notes it again when the clip is played, leaving the
 * voices themselves to SilentSound.
 */
#include "host/headless/RecordingSound.h"

namespace host {

using namespace platform;

ClipId RecordingSound::LoadClip(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) {
  _names.emplace_back(name);
  return SilentSound::LoadClip(name, samples, sampleRate);
}

VoiceId RecordingSound::Play(ClipId clip, const VoiceSettings& settings) {
  // Clip ids are taken to count from 1 in the order of loading; an id without a name throws before
  // a voice starts.
  played.push_back(_names.at(clip - 1));
  return SilentSound::Play(clip, settings);
}

std::optional<VoiceSettings> RecordingSound::Playing(std::string_view clip) const {
  std::optional<VoiceSettings> newest;
  for (const Voice& voice : Voices()) {
    if (_names[voice.clip - 1] == clip) newest = voice.settings;
  }
  return newest;
}

// Looks at the voices afresh for each Stop, as stopping one changes the list.
void RecordingSound::StopAll() {
  while (!Voices().empty()) Stop(Voices().back().id);
}

}  // namespace host
