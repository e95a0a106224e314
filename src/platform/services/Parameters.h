#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// One named value of an analytics event, in one of the three kinds that the services tell apart.
struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const Parameter&) const = default;
};

/// Both are sent in their order.
using Parameters = std::vector<Parameter>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace platform
