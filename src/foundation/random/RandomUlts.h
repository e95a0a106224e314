#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TovixUlts::Ults {

struct Range {
  float min = 0, max = 0;
};

/// Random numbers and picks. Ranges and uniform picks draw from a generator of their own, which the engine seeds; the
/// rest from the engine's. A pick with nothing to pick from throws std::out_of_range.
class RandomUlts {
 public:
  /// Both ends included, in either order.
  static int Range(int min, int max);
  static std::int64_t Range(std::int64_t min, std::int64_t max);
  /// From the smaller up to the larger.
  static float Range(float min, float max);
  static double Range(double min, double max);
  static float Range(Ults::Range range) { return Range(range.min, range.max); }

  /// A whole number between the truncated ends, both included.
  static int GetRandom(Ults::Range rangeInt);
  /// Each interval is equally likely, whatever its length.
  static float RandomRanges(const std::vector<Ults::Range>& intervals);
  static int RandomRangesInt(const std::vector<Ults::Range>& intervals);
  /// An index as likely as its rate, or -1 when no rate is left.
  static int GetRandomIndexByRate(const std::vector<float>& rate, const std::vector<int>& exclude = {});

  template <std::ranges::sized_range Items>
  static std::ranges::range_value_t<Items> GetRandom(const Items& items) {
    return *std::next(std::ranges::begin(items), IndexBelow(std::ranges::size(items)));
  }
  template <class T>
  static T GetRandom(const std::vector<T>& list, const std::vector<int>& excludeIndex) {
    return GetRandomByRate(list, std::vector<float>(list.size(), 1), excludeIndex);
  }
  template <class T>
  static T GetRandomByRate(const std::vector<T>& list, const std::vector<float>& rate,
                           const std::vector<int>& exclude = {}) {
    return list.at(GetRandomIndexByRate(rate, exclude));
  }

  /// Up to `count` different elements, in the order drawn. Nothing unless there are elements, and a weight for each.
  template <class T>
  static std::optional<std::vector<T>> GetRandomElements(const std::vector<T>& elements,
                                                         const std::vector<float>& weights, int count) {
    if (elements.empty() || elements.size() != weights.size()) return std::nullopt;
    std::vector<T> drawn;
    for (const int index : DrawIndices(weights, count)) drawn.push_back(elements[index]);
    return drawn;
  }
  template <class T>
  static std::optional<std::vector<T>> GetRandomElements(const std::vector<T>& items, int count) {
    return GetRandomElements(items, std::vector<float>(items.size(), 1), count);
  }

  /// Takes the pick out of the list.
  template <class T>
  static T GetRandomRemove(std::vector<T>& list) {
    if (list.empty()) throw std::logic_error("Invalid list!!!");
    const auto place = list.begin() + IndexBelow(list.size());
    T item = std::move(*place);
    list.erase(place);
    return item;
  }

  /// The best element, where `compare(a, b)` says that a is better than b.
  template <std::ranges::range Items, class Compare>
  static std::ranges::range_value_t<Items> GetEst(const Items& items, Compare compare) {
    if (std::ranges::empty(items)) throw std::invalid_argument("The collection cannot be null or empty.");
    auto best = std::ranges::begin(items);
    for (auto item = best; item != std::ranges::end(items); ++item) {
      if (compare(*item, *best)) best = item;
    }
    return *best;
  }

 private:
  static int IndexBelow(std::size_t count);
  static std::vector<int> DrawIndices(const std::vector<float>& weights, int count);
};

}  // namespace TovixUlts::Ults
