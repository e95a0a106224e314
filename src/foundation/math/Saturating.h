#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Whole-number arithmetic that stops at the ends of its type, where it would otherwise wrap.

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
  T difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Cuts off the fraction. What is not a number becomes 0.
template <std::signed_integral T>
constexpr T SaturatingCast(double value) {
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return value == value ? static_cast<T>(value) : 0;
}
