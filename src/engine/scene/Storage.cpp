#include "engine/scene/Storage.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "platform/Files.h"

namespace {

std::string PreferencesPath() { return Engine::Host().files.DataFolder() + "/preferences.json"; }

nlohmann::json ReadPreferences() {
  try {
    auto values = nlohmann::json::parse(Engine::Host().files.Read(PreferencesPath()).value_or("{}"), nullptr, false);
    if (values.is_object()) return values;
    Log::Error("preferences.json is not a JSON object");
  } catch (const platform::FileError& error) {
    Log::Error(error.what());
  }
  return nlohmann::json::object();
}

}  // namespace

void WriteFileSafely(const std::string& path, std::string_view bytes) {
  platform::Files& files = Engine::Host().files;
  const std::string temporary = path + ".tmp";
  try {
    files.Write(temporary, bytes);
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

int Preferences::GetInt(const std::string& key, int fallback) {
  const nlohmann::json values = ReadPreferences();
  const auto value = values.find(key);
  return value != values.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  nlohmann::json values = ReadPreferences();
  values[key] = value;
  try {
    WriteFileSafely(PreferencesPath(), values.dump());
  } catch (const platform::FileError& error) {
    Log::Error(error.what());
  }
}
