/*
 * Reads WAV files at most once per run and hands out clips as indices into one shared list. Load
 * searches the list by path and reads what is missing; a file with bad data stays listed with
 * length 0, so it is neither read nor logged again.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Wave.h"
#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Resources.h"

namespace {

struct Loaded {
  std::string path;
  platform::ClipId id = 0;
  float length = 0;  ///< 0 for a file that could not be read.
};

PerRun<std::vector<Loaded>> clips;

Loaded Read(std::string_view path) {
  const std::string file = std::string(path) + ".wav";
  try {
    const Wave wave = Wave::Read(Resources::ReadFile(path, ".wav"), file);
    // The length is samples over rate: 22050 samples at 44100 per second last 0.5 seconds.
    return {std::string(path), Engine::Host().sound.LoadClip(path, wave.samples, wave.sampleRate),
            static_cast<float>(wave.samples.size()) / static_cast<float>(wave.sampleRate)};
  } catch (const DataError& error) {
    Log::Error(error.what());
    return {std::string(path)};
  }
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  auto found = std::ranges::find(*clips, path, &Loaded::path);
  // The position is the end of the list here, so the insert appends and indices already handed out
  // stay right.
  if (found == clips->end()) found = clips->insert(found, Read(path));

  AudioClip clip;
  if (found->length > 0) clip._index = static_cast<int>(found - clips->begin());
  return clip;
}

float AudioClip::Length() const { return *this ? clips->at(_index).length : 0; }

platform::ClipId AudioClip::Id() const { return clips->at(_index).id; }
