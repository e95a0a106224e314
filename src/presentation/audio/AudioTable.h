#pragma once

#include <string>
#include <vector>

class JsonView;

namespace ZazeVaze {

struct TrackAudio {
  /// One for each clip.
  std::vector<std::string> resourcePaths;
};

struct SerializerMusic {
  std::string key;
  TrackAudio track;

  static SerializerMusic Read(const JsonView& json);
};

struct SerializerSound : SerializerMusic {
  bool isFrequently = false;

  static SerializerSound Read(const JsonView& json);
};

/// The resource that gives each sound and each music its clips.
struct AudioTable {
  std::vector<SerializerMusic> musicTracksSerializers;
  std::vector<SerializerSound> soundTracksSerializers;

  static const AudioTable& Load();
  static AudioTable Read(const JsonView& json);
};

}  // namespace ZazeVaze
