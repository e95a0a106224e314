#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

using ClipId = std::uint32_t;
/// One playing of a clip. Calls for a voice that has ended do nothing.
using VoiceId = std::uint32_t;

struct VoiceSettings {
  float gain = 1, pitch = 1;
  bool loop = false, paused = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeaker.
class Sound {
 public:
  virtual ~Sound() = default;

  /// Takes a copy of mono samples.
  virtual ClipId LoadClip(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) = 0;
  virtual VoiceId Play(ClipId clip, const VoiceSettings& settings) = 0;
  virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool HasEnded(VoiceId voice) = 0;
};

}  // namespace platform
