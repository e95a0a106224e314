#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <vector>

#include "host/common/SilentSound.h"

namespace host {

/// An open OpenAL device with a fixed number of channels.
class SoundCard {
 public:
  /// The default device, or null when there is none. It may take a while.
  static std::unique_ptr<SoundCard> Open();

  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  /// Clips are numbered from 1 as they are added.
  void AddClip(std::span<const std::int16_t> samples, int sampleRate);
  /// When every channel is taken, the voice is not heard.
  void Start(const SilentSound::Voice& voice);
  void Adjust(platform::VoiceId voice, const platform::VoiceSettings& settings);
  void Stop(platform::VoiceId voice);
  void SetSuspended(bool suspended);

 private:
  struct Channel {
    ALuint source = 0;
    platform::VoiceId voice = 0;
  };

  explicit SoundCard(ALCdevice* device);

  ALCdevice* _device;
  ALCcontext* _context;
  std::vector<Channel> _channels;
  std::vector<ALuint> _buffers;
  bool _suspended = false;
};

}  // namespace host
