/*
 * Turns event values and whole parameter lists into text.
 */
#include "sdk/track/PVSDKParams.h"

#include <fmt/core.h>

std::string PVSDKText(const PVSDKValue& value) {
  // Handled apart, as fmt would write "true" and "false".
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string PVSDKText(const PVSDKParams& eventParams) {
  std::string text;
  for (const auto& [key, value] : eventParams) text += (text.empty() ? "" : ", ") + key + ": " + PVSDKText(value);
  return text;
}
