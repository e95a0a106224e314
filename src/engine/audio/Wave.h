#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The sound in a WAV file.
struct Wave {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;

  /// Takes one channel of 16-bit samples; throws a DataError that begins with `source` for anything else.
  static Wave Read(std::string_view file, std::string_view source);
};
