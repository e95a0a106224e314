#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TovixUlts::Ults {

/// Text as 16-bit units, the low byte first.
struct Encoding {
  static std::vector<std::uint8_t> GetBytes(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    for (const char16_t unit : text) {
      bytes.push_back(static_cast<std::uint8_t>(unit));
      bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
  }

  /// An odd last byte is dropped.
  static std::u16string GetString(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    for (std::size_t i = 1; i < bytes.size(); i += 2) text += static_cast<char16_t>(bytes[i - 1] | bytes[i] << 8);
    return text;
  }
};

}  // namespace TovixUlts::Ults
