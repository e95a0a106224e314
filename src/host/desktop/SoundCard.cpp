#include "host/desktop/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <utility>

namespace host {
namespace {

using namespace platform;

constexpr std::size_t kChannels = 48;
/// OpenAL gives each of two speakers this share of a sound in the middle, which the listener makes up for.
constexpr float kSpeakersShare = 0.596F;

/// Where it finds no device, the sound library beneath OpenAL fills the terminal with complaints.
void HushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  struct Quiet {
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  };
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* set = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(Handler)>(set)(Quiet::Ignore);
  }
}

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

bool IsFree(ALuint source) {
  const ALint state = StateOf(source);
  return state != AL_PLAYING && state != AL_PAUSED;
}

void Apply(ALuint source, const VoiceSettings& settings) {
  // OpenAL holds a gain above 1 at 1, so a clip is never louder than it was made.
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
  HushAlsa();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  std::unique_ptr<SoundCard> card(new SoundCard(device));
  return card->_channels.empty() ? nullptr : std::move(card);
}

SoundCard::SoundCard(ALCdevice* device) : _device(device) {
  // Nothing is placed in space, so headphones need no filter for it, and there are no echoes to feed.
  constexpr std::array<ALCint, 5> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  _context = alcCreateContext(device, kAttributes.data());
  if (!_context || !alcMakeContextCurrent(_context)) return;
  alListenerf(AL_GAIN, 1 / kSpeakersShare);
  _channels.resize(kChannels);
  for (Channel& channel : _channels) alGenSources(1, &channel.source);
}

SoundCard::~SoundCard() {
  for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
  for (const ALuint buffer : _buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (_context) alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void SoundCard::AddClip(std::span<const std::int16_t> samples, int sampleRate) {
  alGenBuffers(1, &_buffers.emplace_back());
  alBufferData(_buffers.back(), AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               sampleRate);
}

void SoundCard::Start(const SilentSound::Voice& voice) {
  const auto channel = std::ranges::find_if(_channels, IsFree, &Channel::source);
  if (channel == _channels.end()) return;
  channel->voice = voice.id;
  alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(_buffers.at(voice.clip - 1)));
  alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(voice.position));
  Apply(channel->source, voice.settings);
  // Only a source that plays can be paused, and the mixer may catch it in between.
  if (voice.settings.paused) alSourcef(channel->source, AL_GAIN, 0);
  alSourcePlay(channel->source);
  if (voice.settings.paused) Adjust(voice.id, voice.settings);
}

void SoundCard::Adjust(VoiceId voice, const VoiceSettings& settings) {
  const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
  if (channel == _channels.end()) return;
  Apply(channel->source, settings);
  if (settings.paused) {
    alSourcePause(channel->source);
  } else if (StateOf(channel->source) == AL_PAUSED) {
    alSourcePlay(channel->source);
  }
}

void SoundCard::Stop(VoiceId voice) {
  const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
  if (channel != _channels.end()) alSourceStop(channel->source);
}

void SoundCard::SetSuspended(bool suspended) {
  if (std::exchange(_suspended, suspended) == suspended) return;
  suspended ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
}

}  // namespace host
