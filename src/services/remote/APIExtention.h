#pragma once

#include <optional>
#include <string>

namespace ZazeVaze {

struct APIExtention {
  /// The text without its carriage returns; nothing for an empty one.
  static std::optional<std::string> CorrectString(std::string input) {
    if (input.empty()) return std::nullopt;
    std::erase(input, '\r');
    return input;
  }
};

}  // namespace ZazeVaze
