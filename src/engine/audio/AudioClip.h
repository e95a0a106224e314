#pragma once

#include <string_view>

#include "platform/Sound.h"

/// A sound. A cheap handle, good for one run of the engine.
class AudioClip {
 public:
  AudioClip() = default;

  /// The WAV at a resource path, without its extension. A bad file is logged once, by name, and gives an empty clip.
  static AudioClip Load(std::string_view path);

  /// In seconds.
  float Length() const;

  explicit operator bool() const { return _index >= 0; }
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioSource;

  /// What the loudspeaker knows it by.
  platform::ClipId Id() const;

  int _index = -1;
};
