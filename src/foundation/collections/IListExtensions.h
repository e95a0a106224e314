/*
 * Gives lists bulk adding, moving, random picking and shuffling, and clears the items of a range.
 * Everything random draws its position from one helper, and everything that takes an element out
 * goes through another. Those two helpers check nothing, so each public method first makes sure
 * the list and indices are valid.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/scene/Random.h"

namespace TovixUlts::Ults {

/// Operations on lists. Chance comes from the engine.
struct IListExtensions {
  template <class Target, std::ranges::range Source>
  static void AddRange(Target& target, const Source& source) {
    // Source must not be the target itself, since inserting may invalidate the iterators of this
    // loop.
    for (const auto& item : source) target.insert(target.end(), item);
  }

  /// The action may be empty.
  template <std::ranges::range Source>
  static void Foreach(Source&& source, const std::function<void(std::ranges::range_reference_t<Source>)>& action) {
    if (action) std::ranges::for_each(source, action);
  }

  /// Afterwards the element stands at `newIndex`. Throws std::out_of_range, and changes nothing, for a bad index.
  template <class T>
  static void Move(std::vector<T>& list, std::size_t oldIndex, std::size_t newIndex) {
    // Both indices are checked before anything is taken out, because a failure after that would
    // lose the element.
    if (std::max(oldIndex, newIndex) >= list.size()) throw std::out_of_range("The index is outside the list.");
    T item = Take(list, oldIndex);
    // The list is one shorter by now, so the last valid index means its end. Moving 0 to 2 in [a,
    // b, c, d] leaves [b, c, d], then gives [b, c, a, d].
    list.insert(list.begin() + newIndex, std::move(item));
  }

  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[IndexBelow(list.size())];
  }

  template <class T>
  static T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    return Take(list, IndexBelow(list.size()));
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    // The draw includes n - 1 itself, so an element may stay where it is. Lists of zero or one
    // element skip the loop.
    for (std::size_t n = list.size(); n >= 2; --n) std::swap(list[IndexBelow(n)], list[n - 1]);
  }

 private:
  // The whole-number Range leaves out its upper end, so the result is 0 to count - 1. The count
  // must be above 0 and fit an int.
  static std::size_t IndexBelow(std::size_t count) { return Random::Range(0, static_cast<int>(count)); }

  template <class T>
  static T Take(std::vector<T>& list, std::size_t index) {
    // Moved out first, because erase shifts the later elements down over this slot.
    T item = std::move(list[index]);
    list.erase(list.begin() + index);
    return item;
  }
};

struct CollectionExtensions {
  /// Empties every handle or pointer, and keeps the length.
  static void NullAllItems(std::ranges::range auto& array) {
    for (auto& item : array) item = nullptr;
  }
};

}  // namespace TovixUlts::Ults
