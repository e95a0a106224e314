#include "foundation/text/LogExtensions.h"

#include <stdexcept>

#include "engine/scene/Log.h"
#include "foundation/Utility.h"

namespace TovixUlts::Ults {
namespace {

constexpr Color kWhite{1, 1, 1, 1}, kYellow = Color::Hex(0xFFEB04), kRed{1, 0, 0, 1};

std::string Styled(std::string_view message, Color color, Color fallback, bool bold) {
  if (color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10F) color = fallback;
  const std::string text =
      fmt::format("<color=#{}>{}</color>", ZazeVaze::Assistants::Helper::Utility::ColorToHex(color, true), message);
  return bold ? "<b>" + text + "</b>" : text;
}

}  // namespace

void LogExtensions::Log(std::string_view message, Color color, bool bold) {
  ::Log::Info(Styled(message, color, kWhite, bold));
}

void LogExtensions::LogWarning(std::string_view message, Color color, bool bold) {
  ::Log::Warning(Styled(message, color, kYellow, bold));
}

void LogExtensions::LogError(std::string_view message, Color color, bool bold) {
  ::Log::Error(Styled(message, color, kYellow, bold));
}

void LogExtensions::LogException(const std::exception& error, Color color, bool bold) {
  ::Log::Exception(std::runtime_error(Styled(error.what(), color, kRed, bold)));
}

}  // namespace TovixUlts::Ults
