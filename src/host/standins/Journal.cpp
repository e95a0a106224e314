/*
 * Turns each call into one JSON object and appends it to the shared file as a line. The second
 * key, event, property or call, tells the kinds of line apart.
 */
#include "host/standins/Journal.h"

#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const platform::Parameters& parameters) {
  Json object = Json::object();
  for (const platform::Parameter& parameter : parameters) {
    // The visit keeps the value's own type, so a number is written as a number and not as text.
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return object;
}

// An indent of -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8,
// on which dump would otherwise throw.
std::string ToLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void Journal::Event(const std::string& name, const platform::Parameters& parameters) const {
  _file.Append(ToLine({{"service", _service}, {"event", name}, {"params", ToJson(parameters)}}));
}

void Journal::Property(const std::string& name, const std::string& value) const {
  _file.Append(ToLine({{"service", _service}, {"property", name}, {"value", value}}));
}

void Journal::Call(std::string_view name, const platform::Parameters& arguments) const {
  _file.Append(ToLine({{"service", _service}, {"call", name}, {"params", ToJson(arguments)}}));
}

}  // namespace host
