#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/common/SilentSound.h"

namespace host {

/// Notes what would have been heard. Clips go by their resource paths.
class RecordingSound final : public SilentSound {
 public:
  /// Every clip that was started, in order.
  std::vector<std::string> played;

  platform::ClipId LoadClip(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) override;
  platform::VoiceId Play(platform::ClipId clip, const platform::VoiceSettings& settings) override;

  /// How the newest voice of a clip sounds now; nothing when all its voices have ended.
  std::optional<platform::VoiceSettings> Playing(std::string_view clip) const;
  void StopAll();

 private:
  std::vector<std::string> _names;
};

}  // namespace host
