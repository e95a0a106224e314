#pragma once

#include <string_view>

#include "host/common/LineFile.h"
#include "platform/services/Parameters.h"

namespace host {

/// One service's share of analytics.jsonl: a line of JSON for each call that it is given.
class Journal {
 public:
  Journal(LineFile& file, std::string_view service) : _file(file), _service(service) {}

  void Event(const std::string& name, const platform::Parameters& parameters) const;
  void Property(const std::string& name, const std::string& value) const;
  /// Any other call. Keys and tokens must stay out of the arguments.
  void Call(std::string_view name, const platform::Parameters& arguments = {}) const;

 private:
  LineFile& _file;
  std::string_view _service;
};

}  // namespace host
