#include "foundation/text/UrlEscaped.h"

#include <fmt/core.h>

#include <cctype>

std::string UrlEscaped(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    const bool plain = byte < 0x80 && (std::isalnum(byte) != 0 || byte == '-' || byte == '_');
    escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}
