#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/EnumNames.h"
#include "foundation/text/IgnoringCase.h"

namespace TovixUlts::Ults {

/// From one enumeration to another, by name.
struct EnumExtensions {
  /// Ignores case. Throws std::invalid_argument when T has no such name.
  template <NamedEnum T>
  static T ToEnum(NamedEnum auto value) {
    for (const Enumerator& enumerator : Enumerators<T>()) {
      if (EqualsIgnoringCase(enumerator.name, NameOf(value))) return static_cast<T>(enumerator.value);
    }
    throw std::invalid_argument(
        fmt::format("The value '{}' is not defined in the enum type '{}'.", NameOf(value), EnumTypeName(T())));
  }

  /// Here the case counts.
  template <NamedEnum T>
  static bool CanConvertToEnum(NamedEnum auto value) {
    return ParseEnum<T>(NameOf(value)).has_value();
  }
};

}  // namespace TovixUlts::Ults
