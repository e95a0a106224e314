#pragma once

#include <future>
#include <memory>
#include <vector>

#include "host/common/SilentSound.h"

namespace host {

class SoundCard;

/// Sound through OpenAL. Voices keep time by themselves, so the game plays on in silence while the device is being
/// opened on another thread, or when there is none.
class Loudspeaker final : public SilentSound {
 public:
  Loudspeaker();
  ~Loudspeaker() override;

  platform::ClipId LoadClip(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) override;
  platform::VoiceId Play(platform::ClipId clip, const platform::VoiceSettings& settings) override;
  void Adjust(platform::VoiceId voice, const platform::VoiceSettings& settings) override;
  void Stop(platform::VoiceId voice) override;

  /// Begins to open the device. Call it once, before the first clip is loaded.
  void Open();
  /// Lets a frame's time pass. Once the device is open, what is playing is heard from where it has got to.
  void Update(double seconds);
  void SetSuspended(bool suspended);

 private:
  struct WaitingClip {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
  };

  std::future<std::unique_ptr<SoundCard>> _opening;
  std::unique_ptr<SoundCard> _card;
  std::vector<WaitingClip> _waiting;
};

}  // namespace host
