#pragma once

#include <concepts>
#include <type_traits>

#include "engine/scene/EnumNames.h"

namespace TovixUlts::Ults {

/// What the language can tell about a type; it cannot list a class's fields or bases.
struct ReflectionWrapper {
  template <class T>
  static constexpr bool IsClass = std::is_class_v<T>;
  template <class T>
  static constexpr bool IsEnum = std::is_enum_v<T>;
  template <class T>
  static constexpr bool IsValueType = std::copyable<T> && !std::is_pointer_v<T>;
  template <class Target, class Source>
  static constexpr bool IsAssignableFrom = std::convertible_to<Source*, Target*>;

  template <NamedEnum E>
  static std::span<const Enumerator> GetMembers() {
    return Enumerators<E>();
  }
};

}  // namespace TovixUlts::Ults
