/*
 * Keeps mixer groups in a list where each names its parent by index, and turns their decibels into
 * one factor by walking from a group up to its root. The listener's overall volume is separate
 * state, shared by the whole run and applied by the audio sources rather than by Gain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/PerRun.h"

namespace {

constexpr float kSilentDecibels = -80, kLoudestDecibels = 20;

struct Listener {
  float volume = 1;
};

PerRun<Listener> listener;

}  // namespace

void AudioMixer::AddGroup(std::string name, std::string parent) {
  const int above = IndexOf(parent);
  if (above < 0 && !parent.empty()) throw std::invalid_argument("The mixer has no group " + parent);
  // A parent must already be listed, so its index is lower than the new one and the walk in Gain
  // has an end.
  _groups.push_back({std::move(name), above});
}

bool AudioMixer::SetDecibels(std::string_view group, float decibels) {
  const int index = IndexOf(group);
  // With fmax and fmin a NaN falls to -80, which is silence; std::clamp would let it through.
  if (index >= 0) _groups[index].decibels = std::fmin(std::fmax(decibels, kSilentDecibels), kLoudestDecibels);
  return index >= 0;
}

std::optional<float> AudioMixer::Decibels(std::string_view group) const {
  const int index = IndexOf(group);
  if (index < 0) return std::nullopt;
  return _groups[index].decibels;
}

float AudioMixer::Gain(std::string_view group) const {
  float decibels = 0;
  for (int index = IndexOf(group); index >= 0; index = _groups[index].parent) {
    if (_groups[index].decibels <= kSilentDecibels) return 0;
    decibels += _groups[index].decibels;
  }
  // Decibels add up where factors multiply: a group at -6 in a parent at -14 gives -20, a factor
  // of 0.1.
  return std::pow(10.0F, decibels / 20);
}

int AudioMixer::IndexOf(std::string_view group) const {
  const auto found = std::ranges::find(_groups, group, &Group::name);
  return found == _groups.end() ? -1 : static_cast<int>(found - _groups.begin());
}

float AudioListener::Volume() { return listener->volume; }

void AudioListener::SetVolume(float volume) { listener->volume = std::clamp(volume, 0.0F, 1.0F); }
