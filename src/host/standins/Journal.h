#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/services/Parameters.h"

namespace host {

/// One service's share of analytics.jsonl in the data folder: a line of JSON for each call that it is given.
/// A line that cannot be written is lost, as it would be on a bad network.
class Journal {
 public:
  /// A file of this size becomes analytics.old.jsonl, in place of the one before it.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  explicit Journal(std::string_view service) : _service(service) {}

  void Event(const std::string& name, const platform::Parameters& parameters) const;
  void Property(const std::string& name, const std::string& value) const;
  /// Any other call. Keys and tokens must stay out of the arguments.
  void Call(std::string_view name, const platform::Parameters& arguments = {}) const;

 private:
  static void Append(const nlohmann::ordered_json& line);

  std::string_view _service;
};

}  // namespace host
