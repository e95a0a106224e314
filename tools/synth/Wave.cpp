/*
 * Builds a 44-byte header and then the samples as 16-bit integers, putting each number low byte
 * first whatever the machine's own order.
 */
#include "synth/Wave.h"

namespace synth {

std::string EncodeWave(const Samples& samples) {
  constexpr int kSampleBytes = 2;
  const auto dataBytes = static_cast<long>(samples.size()) * kSampleBytes;
  std::string bytes;
  const auto put = [&bytes](long value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };

  bytes += "RIFF";
  // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
  put(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of this chunk.
  put(1, 2);   // Uncompressed.
  put(1, 2);   // One channel.
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(sample * 32767), kSampleBytes);
  return bytes;
}

}  // namespace synth
