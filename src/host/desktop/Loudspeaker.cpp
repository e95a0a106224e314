/*
 * Plays voices through a SoundCard while SilentSound numbers them and decides when they end. Until
 * the card is open, clips are kept in _waiting; Update then hands them over, followed by the
 * voices still playing.
 */
#include "host/desktop/Loudspeaker.h"

#include <cstdlib>
#include <utility>

#include "engine/scene/Log.h"
#include "host/desktop/SoundCard.h"

namespace host {

using namespace platform;

Loudspeaker::Loudspeaker() {
  // The terminal is no place for OpenAL's log either. This must come before there are other threads.
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
}

// Defined here because deleting _card needs the complete SoundCard.
Loudspeaker::~Loudspeaker() = default;

void Loudspeaker::Open() { _opening = std::async(std::launch::async, SoundCard::Open); }

ClipId Loudspeaker::LoadClip(std::string_view name, std::span<const std::int16_t> samples, int sampleRate) {
  if (_card) _card->AddClip(samples, sampleRate);
  // Copied, since the span does not own its samples. After Update has called get(), _opening is no
  // longer valid and nothing more is queued.
  if (_opening.valid()) _waiting.push_back({{samples.begin(), samples.end()}, sampleRate});
  return SilentSound::LoadClip(name, samples, sampleRate);
}

VoiceId Loudspeaker::Play(ClipId clip, const VoiceSettings& settings) {
  const VoiceId voice = SilentSound::Play(clip, settings);
  if (_card) _card->Start({voice, clip, settings});
  return voice;
}

void Loudspeaker::Adjust(VoiceId voice, const VoiceSettings& settings) {
  SilentSound::Adjust(voice, settings);
  if (_card && !HasEnded(voice)) _card->Adjust(voice, settings);
}

void Loudspeaker::Stop(VoiceId voice) {
  SilentSound::Stop(voice);
  if (_card) _card->Stop(voice);
}

void Loudspeaker::Update(double seconds) {
  Advance(seconds);
  if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

  _card = _opening.get();
  const std::vector<WaitingClip> clips = std::exchange(_waiting, {});
  if (!_card) return Log::Warning("There is no sound device: playing in silence");
  // Clips go first and in the order they were loaded, so that the card's numbers match
  // SilentSound's and Start finds its buffer.
  for (const WaitingClip& clip : clips) _card->AddClip(clip.samples, clip.sampleRate);
  for (const Voice& voice : Voices()) _card->Start(voice);
}

void Loudspeaker::SetSuspended(bool suspended) {
  if (_card) _card->SetSuspended(suspended);
}

}  // namespace host
