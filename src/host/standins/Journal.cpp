#include "host/standins/Journal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "platform/Files.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const platform::Parameters& parameters) {
  Json object = Json::object();
  for (const platform::Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return object;
}

}  // namespace

void Journal::Event(const std::string& name, const platform::Parameters& parameters) const {
  Append({{"service", _service}, {"event", name}, {"params", ToJson(parameters)}});
}

void Journal::Property(const std::string& name, const std::string& value) const {
  Append({{"service", _service}, {"property", name}, {"value", value}});
}

void Journal::Call(std::string_view name, const platform::Parameters& arguments) const {
  Append({{"service", _service}, {"call", name}, {"params", ToJson(arguments)}});
}

void Journal::Append(const Json& line) {
  const std::filesystem::path folder = Engine::Host().files.DataFolder();
  const std::filesystem::path file = folder / "analytics.jsonl";

  std::error_code error;
  if (std::filesystem::file_size(file, error) >= kLargestFile && !error) {
    std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
    if (error) return;
  }
  std::ofstream(file, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace host
