#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Files;
}

/// Reads a file whose content the next write will replace, and so does not give up at the first error. Nothing when
/// there is no such file. Throws platform::FileError.
std::optional<std::string> ReadFilePatiently(platform::Files& files, const std::string& path);

/// Replaces a file so that, whatever goes wrong, it holds either its old bytes or the new. Throws platform::FileError.
void WriteFileSafely(const std::string& path, std::string_view bytes);
/// The same without holding up the frame. A failure is logged under the name.
void WriteFileSoon(const std::string& path, std::string bytes, std::string name);

/// The device's small key-value store. Failures are logged.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
};
