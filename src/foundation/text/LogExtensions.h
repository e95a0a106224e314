#pragma once

#include <exception>
#include <string_view>

#include "platform/Geometry.h"

namespace TovixUlts::Ults {

/// Log lines in rich text. Without a colour, each takes that of its severity.
struct LogExtensions {
  static constexpr Color kNoColor{0, 0, 0, 0};

  static void Log(std::string_view message, Color color = kNoColor, bool bold = false);
  static void LogWarning(std::string_view message, Color color = kNoColor, bool bold = false);
  static void LogError(std::string_view message, Color color = kNoColor, bool bold = false);
  static void LogException(const std::exception& error, Color color = kNoColor, bool bold = false);
};

}  // namespace TovixUlts::Ults
