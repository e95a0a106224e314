#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/EnumNames.h"

/// One parameter of an analytics event. A named enumeration becomes its name.
struct EventParam {
  using Value = std::variant<std::string, bool, std::int64_t, double>;

  template <class T>
  EventParam(std::string name, const T& value) : name(std::move(name)), value(ToValue(value)) {}

  bool operator==(const EventParam&) const = default;

  std::string name;
  Value value;

 private:
  template <class T>
  static Value ToValue(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, Value>) {
      return value;
    } else if constexpr (std::integral<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
      return static_cast<double>(value);
    } else if constexpr (NamedEnum<T>) {
      return std::string(NameOf(value));
    } else {
      return std::string(value);
    }
  }
};

/// In the order they are sent: `{{"level", 3}, {"play_mode", GameModeName::main}}`.
using EventParams = std::vector<EventParam>;
