#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

/// Chance that comes out the same with every standard library, which the standard distributions do not promise.
class Dice {
 public:
  explicit Dice(uint64_t seed) : _state(seed) {}

  /// A whole number from 0 up to, but not including, `count`.
  int Below(size_t count) { return static_cast<int>(Next() % count); }
  /// Dice of their own for a part of the work, so that a change to that part leaves the others as they were.
  Dice Split() { return Dice(Next()); }

  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

  template <class T>
  std::vector<T> Shuffled(std::vector<T> items) {
    for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    return items;
  }

  /// The numbers below `count`, in any order.
  std::vector<int> Order(size_t count) {
    std::vector<int> order;
    while (order.size() < count) order.push_back(static_cast<int>(order.size()));
    return Shuffled(std::move(order));
  }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  uint64_t _state;
};

}  // namespace levels
