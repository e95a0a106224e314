/*
 * Stores whole files by way of a temporary neighbour, and keeps the preferences as one JSON object
 * on top of that. Each preference call reads the file anew; a set then changes one key and hands
 * the complete text to WriteFileSoon, which ends in WriteFileSafely.
 */
#include "engine/scene/Storage.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "platform/Files.h"

namespace {

constexpr int kReadAttempts = 3;

std::string PreferencesPath() { return Engine::Host().files.DataFolder() + "/preferences.json"; }

nlohmann::json ReadPreferences() {
  try {
    // A missing file reads as an empty object and logs nothing. Parsing is told not to throw, so
    // malformed text comes back as a discarded value, which fails the object test below.
    const std::string text = ReadFilePatiently(Engine::Host().files, PreferencesPath()).value_or("{}");
    auto values = nlohmann::json::parse(text, nullptr, false);
    if (values.is_object()) return values;
    Log::Error("preferences.json is not a JSON object");
  } catch (const platform::FileError& error) {
    Log::Error(error.what());
  }
  return nlohmann::json::object();
}

}  // namespace

std::optional<std::string> ReadFilePatiently(platform::Files& files, const std::string& path) {
  for (int attempt = 1;; ++attempt) {
    try {
      return files.Read(path);
    } catch (const platform::FileError&) {
      // The first two failures lead to another try and the third goes to the caller. A missing
      // file is no failure and returns at once.
      if (attempt == kReadAttempts) throw;
    }
  }
}

void WriteFileSafely(const std::string& path, std::string_view bytes) {
  platform::Files& files = Engine::Host().files;
  const std::string temporary = path + ".tmp";
  try {
    files.Write(temporary, bytes);
    // The target is touched only here, once the new bytes are completely written, so a failed
    // write leaves the old content alone.
    files.Rename(temporary, path);
  } catch (const platform::FileError&) {
    try {
      files.Remove(temporary);
    } catch (const platform::FileError&) {
      // The first failure is the one to report, and the next write replaces what is left.
    }
    throw;
  }
}

void WriteFileSoon(const std::string& path, std::string bytes, std::string name) {
  // The closure owns its path, bytes and name, since it may run after the caller has returned.
  // Errors are caught inside it because no caller is left to receive them.
  Engine::Host().files.ChangeSoon(path, [path, bytes = std::move(bytes), name = std::move(name)] {
    try {
      WriteFileSafely(path, bytes);
    } catch (const platform::FileError& error) {
      Log::Error("{} : {}", name, error.what());
    }
  });
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const nlohmann::json values = ReadPreferences();
  const auto value = values.find(key);
  // A value of another type, such as 1.5 or a string, gives the fallback instead of a conversion
  // error.
  return value != values.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  nlohmann::json values = ReadPreferences();
  values[key] = value;
  WriteFileSoon(PreferencesPath(), values.dump(), key);
}
