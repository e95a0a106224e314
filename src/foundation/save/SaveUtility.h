#pragma once

#include "foundation/save/SaveFile.h"
#include "foundation/save/ToJson.h"
#include "platform/Files.h"

namespace ZazeVaze {

/// Keeps one T in the file of its key, as `{"value":…}`. Failures are logged and never thrown.
template <class T>
struct SaveUtility : SaveFile {
  static void SaveData(std::string_view key, const T& value) { Write(key, JsonObject({{"value", ToJson(value)}})); }

  /// A file that is missing or makes no sense is written anew from the variable. One that cannot be read is left
  /// alone: it may well be sound, and readable next time.
  static void LoadData(std::string_view key, T& variable) {
    try {
      const std::optional<std::string> text = Read(key);
      if (!text) return SaveData(key, variable);
      variable = Parse(key, *text);
    } catch (const DataError& error) {
      Log::Info(key);
      SaveData(key, variable);
      Log::Error("{} : {}", key, error.what());
    } catch (const platform::FileError& error) {
      Log::Error("{} : {}", key, error.what());
    }
  }

 private:
  static T Parse(std::string_view key, std::string_view text) {
    const JsonView file = JsonView::Parse(text, std::string(key));
    if (!file.IsObject()) file.Fail("expected an object");
    for (const auto& [name, member] : file.Members()) {
      if (name == "value") return member.template As<T>();
    }
    return T{};
  }
};

}  // namespace ZazeVaze
