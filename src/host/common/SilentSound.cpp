/*
 * Keeps voices in time without playing them. LoadClip notes each clip's length, Play starts a
 * voice at position 0, and Advance moves the voices on and drops those that reach their clip's
 * end, which is what HasEnded looks for.
 */
#include "host/common/SilentSound.h"

#include <algorithm>
#include <cmath>

namespace host {

using namespace platform;

ClipId SilentSound::LoadClip(std::string_view /*name*/, std::span<const std::int16_t> samples, int sampleRate) {
  _lengths.push_back(static_cast<double>(samples.size()) / sampleRate);
  return static_cast<ClipId>(_lengths.size());
}

VoiceId SilentSound::Play(ClipId clip, const VoiceSettings& settings) {
  ++_lastVoice;
  // A clip without samples still gets a voice number, but that voice has ended at once.
  if (_lengths.at(clip - 1) > 0) _voices.push_back({_lastVoice, clip, settings});
  return _lastVoice;
}

void SilentSound::Adjust(VoiceId voice, const VoiceSettings& settings) {
  if (const auto found = std::ranges::find(_voices, voice, &Voice::id); found != _voices.end()) {
    found->settings = settings;
  }
}

void SilentSound::Stop(VoiceId voice) {
  std::erase_if(_voices, [voice](const Voice& playing) { return playing.id == voice; });
}

bool SilentSound::HasEnded(VoiceId voice) { return std::ranges::find(_voices, voice, &Voice::id) == _voices.end(); }

void SilentSound::Advance(double seconds) {
  for (Voice& voice : _voices) {
    if (!voice.settings.paused) voice.position += seconds * voice.settings.pitch;
    // Keeps a looping voice below its clip's length, so the erasure below spares it: 2.5 in a clip
    // of 2 seconds becomes 0.5.
    if (voice.settings.loop) voice.position = std::fmod(voice.position, _lengths[voice.clip - 1]);
  }
  std::erase_if(_voices, [this](const Voice& voice) { return voice.position >= _lengths[voice.clip - 1]; });
}

}  // namespace host
