#pragma once

#include <concepts>
#include <stdexcept>

namespace TovixUlts::Ults {

struct ObjectExtension {
  /// A copy. The game's records hold their parts by value, so it shares nothing with its source.
  template <std::copy_constructible T>
  static T DeepClone(const T* source) {
    if (!source) throw std::invalid_argument("Source cannot be null");
    return *source;
  }
};

}  // namespace TovixUlts::Ults
