/*
 * Gives the game its system information, its log and a guarded way to open addresses. The device
 * identifier is read from the data folder, or made from the seed and stored there on a first run.
 * OpenUrl filters addresses before they reach the host's own Browse.
 */
#include "host/common/LocalSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/scene/Log.h"

namespace host {
namespace {

constexpr std::size_t kDeviceIdLength = 32;
constexpr int kAttempts = 3;

bool IsDeviceId(std::string_view text) {
  return text.size() == kDeviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string StoredDeviceId(platform::Files& files, std::uint64_t seed) {
  const std::string path = files.DataFolder() + "/device-id";
  std::mt19937_64 generator(~seed);
  // Drawn in a statement of its own, because the order in which arguments are evaluated is not
  // fixed and the halves could change places.
  const std::uint64_t high = generator();
  // Two numbers of 16 hexadecimal digits make up the 32 that IsDeviceId expects.
  std::string fresh = fmt::format("{:016x}{:016x}", high, generator());
  // The saves are named after it, so a run under another identifier would find none and leave none.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    try {
      // Cutting to the length drops the newline that is written after the identifier.
      std::string stored = files.Read(path).value_or("").substr(0, kDeviceIdLength);
      if (IsDeviceId(stored)) return stored;
      // Written aside and then renamed, so that an interrupted run leaves no half-written
      // identifier under the real name.
      files.Write(path + ".new", fresh + "\n");
      files.Rename(path + ".new", path);
      break;
    } catch (const platform::FileError&) {
      // With nowhere to keep it, the identifier lasts for this run.
    }
  }
  return fresh;
}

bool IsPlainHttps(std::string_view url) {
  // As unsigned values, bytes above 127 are not mistaken for control characters.
  return url.starts_with("https://") && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
}

}  // namespace

const char* Version() { return CUSHION_VERSION; }

LocalSystem::LocalSystem(platform::Files& files, std::uint64_t seed, bool verbose)
    : info{.deviceId = StoredDeviceId(files, seed),
           .operatingSystem = "Android OS 13 / API-33",
           .appVersion = Version(),
           .appIdentifier = "club.cushion.game",
           .family = platform::Family::Android,
           .seed = seed},
      _log(files.DataFolder() + "/log.txt"),
      _verbose(verbose) {}

void LocalSystem::OpenUrl(const std::string& url) {
  if (IsPlainHttps(url)) {
    Browse(url);
  } else {
    Log::Warning("Only https addresses are opened, not {}", url);
  }
}

void LocalSystem::WriteLog(std::string_view line) {
  _log.Append(line);
  // The view need not end in a zero, so its length is passed along.
  if (_verbose) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace host
