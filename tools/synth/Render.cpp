/*
 * Mixes a score's notes into one buffer, adds the room, fits the end and scales the result to the
 * peak. The order matters: the room's tail must be there before it is wrapped over the start of a
 * loop or trimmed, and scaling comes last because the earlier steps change the loudest sample.
 */
#include "synth/Render.h"

#include <algorithm>

#include "synth/Room.h"

namespace synth {
namespace {

Samples Mix(const std::vector<Note>& notes) {
  Samples mix;
  // One generator serves the whole score, so the same score gives the same sound at each run.
  Noise noise;
  for (const Note& note : notes) {
    const Samples tone = note.instrument(note.tone, noise);
    // Equal strokes sound like a machine.
    const auto level = static_cast<float>(note.level * (1 + 0.08 * noise.Next()));
    const std::size_t start = ToSamples(note.start);
    mix.resize(std::max(mix.size(), start + tone.size()));
    for (std::size_t i = 0; i < tone.size(); ++i) mix[start + i] += level * tone[i];
  }
  return mix;
}

float Loudest(const Samples& samples) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

/// What rings past the end sounds over the beginning, just as if the piece were played twice.
void WrapTail(Samples& samples, std::size_t length) {
  // With a length of 100, sample 250 is added to sample 50.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimTail(Samples& samples) {
  const float inaudible = Loudest(samples) / 300;
  while (!samples.empty() && std::abs(samples.back()) < inaudible) samples.pop_back();
  const std::size_t fade = samples.size() / 8;
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Normalise(Samples& samples, double decibels) {
  const float loudest = Loudest(samples);
  // Silence stays as it is; the division below would give an infinite gain.
  if (loudest == 0) return;
  const auto gain = static_cast<float>(std::pow(10, decibels / 20) / loudest);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

Samples Render(const Score& score) {
  Samples samples = Mix(score.notes);
  AddRoom(samples, score.room);
  if (score.loopSeconds > 0) {
    WrapTail(samples, ToSamples(score.loopSeconds));
  } else {
    TrimTail(samples);
  }
  Normalise(samples, score.peak);
  return samples;
}

}  // namespace synth
