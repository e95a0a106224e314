#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A value of an event. The trackers go by its exact type; pass an enumeration by its name.
using PVSDKValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;
/// An event's values, in the order that they are sent and logged.
using PVSDKParams = std::vector<std::pair<std::string, PVSDKValue>>;

/// The same in every language; flags are "True" and "False".
std::string PVSDKText(const PVSDKValue& value);
/// "a: 1, b: 2", for the log.
std::string PVSDKText(const PVSDKParams& eventParams);
