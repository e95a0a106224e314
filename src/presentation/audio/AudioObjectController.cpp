/*
 * Drives one audio source behind two checks. HasSource is enough for stopping, pausing and
 * settings, while CanPlay also wants the source shown before a clip starts. Both log a failure and
 * let the caller return quietly. In the first frame the object looks up its source and hooks
 * itself to the pause and mute events, so events and direct calls end in the same methods.
 */
#include "presentation/audio/AudioObjectController.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "foundation/events/EventDispatcher.h"

namespace ZazeVaze {

void AudioObjectController::OnFirstFrame() {
  RegisterListener(EventID::PauseGame, Bind(&AudioObjectController::Pause));
  RegisterListener(EventID::ContinueGame, Bind(&AudioObjectController::UnPause));
  RegisterListener(EventID::Mute, Bind([this] { SetMute(true); }));
  RegisterListener(EventID::Unmute, Bind([this] { SetMute(false); }));
  if (!audioSource) audioSource = GetNode().Get<AudioSource>();
  // Called for its log alone, so that a missing source is reported at the start and not at the
  // first sound.
  HasSource();
}

// The clip and volume stay on the source, so a later Play repeats them. An empty clip leaves the
// current sound as it is.
void AudioObjectController::ShotAudioClip(AudioClip clip, float volume) {
  if (!CanPlay() || !clip) return;
  audioSource->volume = volume;
  audioSource->clip = clip;
  audioSource->Play();
}

void AudioObjectController::ShotAudioClipNoAdd(AudioClip clip) {
  if (CanPlay() && clip) audioSource->PlayOneShot(clip);
}

void AudioObjectController::ClearAudioClip() {
  if (HasSource()) audioSource->clip = {};
}

void AudioObjectController::StopAudioClip() {
  if (HasSource()) audioSource->Stop();
}

void AudioObjectController::Play() {
  if (CanPlay()) audioSource->Play();
}

void AudioObjectController::Pause() {
  if (HasSource()) audioSource->Pause();
}

void AudioObjectController::UnPause() {
  if (HasSource()) audioSource->UnPause();
}

// Starts from the volume of the moment; a target of 1.5 fades to 1. Without a source the callback
// is dropped, not run.
void AudioObjectController::FadeVolume(float volume, float fadeSpeed, Action callback) {
  if (!HasSource()) return;
  // An earlier fade still running would go on writing the same volume against the new one.
  Tween::KillAll(*audioSource);
  Tween::Value(*audioSource, audioSource->volume, std::clamp(volume, 0.0F, 1.0F), fadeSpeed,
               Bind(&AudioObjectController::SetVolume))
      .SetEase(Ease::Linear)
      .OnComplete(std::move(callback));
}

void AudioObjectController::SetMute(bool mute) {
  if (HasSource()) audioSource->mute = mute;
}

void AudioObjectController::SetLoop(bool loop) {
  if (HasSource()) audioSource->loop = loop;
}

void AudioObjectController::SetVolume(float volume) {
  if (HasSource()) audioSource->volume = volume;
}

void AudioObjectController::SetSpatialBlend(float blend) {
  if (HasSource()) audioSource->spatialBlend = std::clamp(blend, 0.0F, 1.0F);
}

bool AudioObjectController::HasSource() const {
  if (!audioSource) Log::Error("AudioSource is Null");
  return static_cast<bool>(audioSource);
}

bool AudioObjectController::CanPlay() const {
  if (!HasSource()) return false;
  if (!audioSource->IsShown()) Log::Error("AudioSource is Disable");
  return audioSource->IsShown();
}

}  // namespace ZazeVaze
