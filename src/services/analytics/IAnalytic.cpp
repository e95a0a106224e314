/*
 * Turns an event value into text: fmt formats all kinds but booleans, which it would write in
 * lower case.
 */
#include "services/analytics/IAnalytic.h"

#include <fmt/core.h>

namespace ZazeVaze {

std::string IAnalytic::TextOf(const EventParam::Value& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace ZazeVaze
