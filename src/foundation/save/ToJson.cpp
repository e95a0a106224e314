/*
 * Builds JSON by joining text: scalars are converted first, then JsonObject and JsonArray assemble
 * the finished pieces without checking them.
 */
#include "foundation/save/ToJson.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace ZazeVaze {

std::string ToJson(bool value) { return value ? "true" : "false"; }

std::string ToJson(int value) { return std::to_string(value); }

std::string ToJson(std::int64_t value) { return std::to_string(value); }

std::string ToJson(float value) {
  const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
  // 1 becomes "1.0", while "1.5" and "1e+20" stay as they are.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string ToJson(const std::string& value) {
  // Invalid UTF-8 is replaced; the default handler would throw.
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string>> members) {
  std::string text = "{";
  // A size of 1 means only the brace is there, so no comma. Names are not escaped.
  for (const auto& [name, value] : members) text += fmt::format("{}\"{}\":{}", text.size() > 1 ? "," : "", name, value);
  return text + "}";
}

std::string JsonArray(const std::vector<std::string>& items) { return fmt::format("[{}]", fmt::join(items, ",")); }

}  // namespace ZazeVaze
