#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration, at namespace scope, whose names are also its texts. Values count up from 0, or from a
/// plain number: `NAMED_ENUM(Fruit, None = -1, Apple, Pear);`.
#define NAMED_ENUM(Name, ...)                                                               \
  enum class Name { __VA_ARGS__ };                                                          \
  [[maybe_unused]] constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; } \
  [[maybe_unused]] constexpr std::string_view EnumTypeName(Name) { return #Name; }          \
  static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumeratorList(value);
};

struct Enumerator {
  std::string_view name;
  int value = 0;
};

/// Takes "A, B = 5, C" apart.
std::vector<Enumerator> ParseEnumerators(std::string_view list);

/// All names and values, in the order they were declared.
template <NamedEnum E>
std::span<const Enumerator> Enumerators() {
  static const std::vector<Enumerator> all = ParseEnumerators(EnumeratorList(E()));
  return all;
}

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view NameOf(E value) {
  for (const Enumerator& enumerator : Enumerators<E>()) {
    if (enumerator.value == static_cast<int>(value)) return enumerator.name;
  }
  return {};
}

/// The value of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& enumerator : Enumerators<E>()) {
    if (enumerator.name == name) return static_cast<E>(enumerator.value);
  }
  return std::nullopt;
}
