#include "support/SoundTape.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "support/Process.h"

namespace {

/// More than the mixer and the file's buffer can hold back between them.
constexpr std::size_t kFramesInFlight = 4096;

/// OpenAL reads its settings once, so all the tapes of a process are one file, which each device starts anew.
const TemporaryFolder& Folder() {
  static const TemporaryFolder folder;
  return folder;
}

std::string TapePath() { return Folder().Path() + "/tape.wav"; }

}  // namespace

SoundTape::SoundTape() {
  const std::string settings =
      fmt::format("channels=stereo\nsample-type=int16\nfrequency={}\nperiod_size=256\n[wave]\nfile={}\n", kRate,
                  Folder().Write("tape.wav", ""));
  setenv("ALSOFT_CONF", Folder().Write("alsoft.conf", settings).c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
}

// The file's header is a whole number of frames long, and is counted among them.
std::size_t SoundTape::Length() const { return std::filesystem::file_size(TapePath()) / sizeof(Frame); }

std::vector<SoundTape::Frame> SoundTape::Read(std::size_t first, std::size_t count) const {
  if (!Eventually([&] { return Length() >= first + count; })) throw std::runtime_error("Nothing is being mixed");
  std::vector<Frame> frames(count);
  std::memcpy(static_cast<void*>(frames.data()), ReadWholeFile(TapePath()).data() + first * sizeof(Frame),
              count * sizeof(Frame));
  return frames;
}

std::vector<SoundTape::Frame> SoundTape::Next(std::size_t count) const {
  return Read(Length() + kFramesInFlight, count);
}
