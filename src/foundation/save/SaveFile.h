#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZazeVaze {

/// The file of one key. Its name and its text are scrambled with the device's identifier, which ties the file to the
/// device and keeps nothing secret.
struct SaveFile {
  static constexpr std::string_view kExtension = ".dat";

  static std::string Path(std::string_view key);
  /// Nothing when there is no such file. Throws when there is one and it cannot be read.
  static std::optional<std::string> Read(std::string_view key);
  /// A failure is logged, and leaves the file as it was.
  static void Write(std::string_view key, std::string_view text);

  /// Never empty.
  static std::string_view GetUDID();
  /// Scrambles.
  static std::string ToByte(std::string_view text);
  /// Unscrambles, which is the same.
  static std::string ByteToString(std::string_view bytes) { return ToByte(bytes); }
  /// The bytes' decimal values, joined.
  static std::string ByteString(std::string_view bytes);
};

}  // namespace ZazeVaze
