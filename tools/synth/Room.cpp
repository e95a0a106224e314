#include "synth/Room.h"

namespace synth {
namespace {

/// The time in which the room falls by 60 dB.
constexpr double kRingSeconds = 1.1;
/// How much of the treble the walls swallow at each bounce.
constexpr float kDullness = 0.45f;
// In samples, and prime, so that their echoes seldom coincide.
constexpr std::size_t kWallDelays[] = {743, 859, 977, 1087, 1201, 1319, 1433, 1549};
constexpr std::size_t kScatterDelays[] = {389, 167, 59};

void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
  const auto feedback = static_cast<float>(std::pow(0.001, ToSeconds(delay) / kRingSeconds));
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    dulled += (1 - kDullness) * (line[at] - dulled);
    wet[i] += dulled;
    line[at] = dry[i] + feedback * dulled;
  }
}

/// An all-pass filter: it smears each echo without colouring it.
void Scatter(Samples& samples, std::size_t delay) {
  constexpr float kGain = 0.6f;
  Samples line(delay);
  for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    const float stored = samples[i] + kGain * line[at];
    samples[i] = line[at] - kGain * stored;
    line[at] = stored;
  }
}

}  // namespace

void AddRoom(Samples& samples, double amount) {
  samples.resize(samples.size() + ToSamples(1.5 * kRingSeconds));
  Samples wet(samples.size());
  for (const std::size_t delay : kWallDelays) AddEchoes(samples, delay, wet);
  for (const std::size_t delay : kScatterDelays) Scatter(wet, delay);
  const auto level = static_cast<float>(amount / 5);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += level * wet[i];
}

}  // namespace synth
