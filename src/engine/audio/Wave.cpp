/*
 * Checks a WAV file held in memory and copies out its samples. Read first proves the outer header,
 * then finds the format and data chunks wherever they lie, and looks at fields only after their
 * chunk is known to be long enough. Each failed check throws a DataError that begins with the
 * source name.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <cstring>
#include <optional>
#include <string>

#include "engine/scene/JsonView.h"

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers and samples are copied as they lie in the file");

constexpr std::size_t kFileHeader = 12, kChunkHeader = 8, kFormatSize = 16;
constexpr std::uint32_t kHighestRate = 384'000;

template <class Number>
Number NumberAt(std::string_view bytes, std::size_t offset) {
  Number number = 0;
  // Copied byte by byte because a field may lie at an address that is not aligned for its type.
  // The caller must know that the bytes are there.
  std::memcpy(&number, bytes.data() + offset, sizeof number);
  return number;
}

/// Nothing when the file has no such chunk, or ends inside it.
std::optional<std::string_view> Chunk(std::string_view file, std::string_view name) {
  for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
    const std::size_t size = NumberAt<std::uint32_t>(file, at + 4);
    // The loop condition ensures that the subtraction cannot wrap below zero, and comparing this
    // way avoids a sum with a size taken from the file, which might overflow.
    if (size > file.size() - at - kChunkHeader) break;
    if (file.substr(at, 4) == name) return file.substr(at + kChunkHeader, size);
    // Chunks of odd size are followed by a padding byte: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHeader + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

Wave Wave::Read(std::string_view file, std::string_view source) {
  const auto expect = [source](bool holds, const char* problem) {
    if (!holds) throw DataError(std::string(source) + ": " + problem);
  };
  expect(file.size() >= kFileHeader && file.starts_with("RIFF") && file.substr(8, 4) == "WAVE", "not a WAV file");
  const auto format = Chunk(file, "fmt "), data = Chunk(file, "data");
  expect(format && format->size() >= kFormatSize && data && data->size() >= 2, "the file is cut short");

  const auto encoding = NumberAt<std::uint16_t>(*format, 0), channels = NumberAt<std::uint16_t>(*format, 2);
  const auto rate = NumberAt<std::uint32_t>(*format, 4);
  const auto bits = NumberAt<std::uint16_t>(*format, 14);
  expect(encoding == 1 && channels == 1 && bits == 16, "not one channel of plain 16-bit samples");
  expect(rate > 0 && rate <= kHighestRate, "the sample rate is out of range");

  // Halving drops an odd last byte, so 5 bytes give 2 samples, and the copy below takes 4 bytes to
  // match.
  Wave wave{std::vector<std::int16_t>(data->size() / 2), static_cast<int>(rate)};
  std::memcpy(wave.samples.data(), data->data(), 2 * wave.samples.size());
  return wave;
}
