#pragma once

#include <vector>

#include "platform/Sound.h"

namespace host {

/// A loudspeaker that nobody hears: its voices last just as long as real ones.
class SilentSound : public platform::Sound {
 public:
  struct Voice {
    platform::VoiceId id = 0;
    platform::ClipId clip = 0;
    platform::VoiceSettings settings;
    double position = 0;  ///< Seconds into the clip.
  };

  /// Clips are numbered from 1 as they are loaded, and voices likewise.
  platform::ClipId LoadClip(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) override;
  platform::VoiceId Play(platform::ClipId clip, const platform::VoiceSettings& settings) override;
  void Adjust(platform::VoiceId voice, const platform::VoiceSettings& settings) override;
  void Stop(platform::VoiceId voice) override;
  bool HasEnded(platform::VoiceId voice) override;

  /// Lets time pass.
  void Advance(double seconds);
  /// Those that have not ended, oldest first.
  const std::vector<Voice>& Voices() const { return _voices; }

 private:
  std::vector<double> _lengths;
  std::vector<Voice> _voices;
  platform::VoiceId _lastVoice = 0;
};

}  // namespace host
