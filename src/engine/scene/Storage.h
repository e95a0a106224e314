#pragma once

#include <string>
#include <string_view>

/// Replaces a file so that, whatever goes wrong, it holds either its old bytes or the new. Throws platform::FileError.
void WriteFileSafely(const std::string& path, std::string_view bytes);

/// The device's small key-value store. Failures are logged.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
};
