/*
 * Draws random numbers from two sources: a 64-bit generator kept here, and the engine's Random.
 * NextBits is the one way to the local generator; the Range overloads, IndexBelow and DrawIndices
 * all end there. Interval picks and GetRandomIndexByRate ask the engine instead, so the two
 * sequences advance separately.
 */
#include "foundation/random/RandomUlts.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"
#include "foundation/math/Saturating.h"

namespace TovixUlts::Ults {
namespace {

PerRun<std::optional<std::mt19937_64>> generator;

// The first draw seeds the generator from the engine.
std::uint64_t NextBits() {
  if (!*generator) generator->emplace(Random::Bits());
  return (**generator)();
}

// No more bits than a double holds, or rounding could give 1.
double NextFraction() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

template <class T>
T Between(T a, T b) {
  const T low = std::min(a, b), width = std::max(a, b) - low;
  // Ends 5 and 2 give low 2 and width 3, so a fraction of 0.5 yields 3.5.
  return static_cast<T>(low + NextFraction() * width);
}

const Range& AnyOf(const std::vector<Range>& intervals) {
  // An empty list has no valid index, so at() throws.
  return intervals.at(Random::Range(0, static_cast<int>(intervals.size())));
}

}  // namespace

// Widened so that the 64-bit overload does the work; the result lies between two ints, so the cast
// back loses nothing.
int RandomUlts::Range(int min, int max) { return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max})); }

std::int64_t RandomUlts::Range(std::int64_t min, std::int64_t max) {
  // Unsigned arithmetic wraps, which lets negative ends work. For -2 to 3 the count is 6, and a
  // remainder of 5 added to the wrapped -2 comes back as 3.
  const auto low = static_cast<std::uint64_t>(std::min(min, max));
  // The count wraps to 0 when the range holds every value.
  const std::uint64_t count = static_cast<std::uint64_t>(std::max(min, max)) - low + 1;
  return static_cast<std::int64_t>(low + (count == 0 ? NextBits() : NextBits() % count));
}

float RandomUlts::Range(float min, float max) { return Between(min, max); }

double RandomUlts::Range(double min, double max) { return Between(min, max); }

int RandomUlts::GetRandom(Ults::Range rangeInt) {
  // The 1 makes the upper end reachable: 1.9 to 4.2 truncates to 1 and 4, and is passed as 1 and
  // 5. Saturating keeps the largest int from overflowing.
  return Random::Range(SaturatingCast<int>(rangeInt.min), SaturatingAdd(SaturatingCast<int>(rangeInt.max), 1));
}

float RandomUlts::RandomRanges(const std::vector<Ults::Range>& intervals) {
  const Ults::Range& interval = AnyOf(intervals);
  return Random::Range(interval.min, interval.max);
}

int RandomUlts::RandomRangesInt(const std::vector<Ults::Range>& intervals) { return GetRandom(AnyOf(intervals)); }

// GetRandomByRate hands the -1 to list.at, where it becomes a huge index and throws.
int RandomUlts::GetRandomIndexByRate(const std::vector<float>& rate, const std::vector<int>& exclude) {
  std::vector<int> candidates;
  float total = 0;
  for (int index = 0; index < std::ssize(rate); ++index) {
    // A rate of 0 must not become a candidate, because the test below is <= and a draw of exactly
    // 0 would pick it.
    if (rate[index] == 0 || std::ranges::count(exclude, index) > 0) continue;
    candidates.push_back(index);
    total += rate[index];
  }
  if (total <= 0) return -1;

  float rest = Random::Range(0.0F, total);
  // Rates 1, 0 and 3 total 4. A draw of 2.5 passes the first, leaves 1.5 and stops at index 2.
  for (const int index : candidates) {
    if (rest <= rate[index]) return index;
    rest -= rate[index];
  }
  // Rounding in the subtractions can leave a rest just above the last rate.
  Log::Error("Error");
  return -1;
}

int RandomUlts::IndexBelow(std::size_t count) {
  // Range takes its ends in either order, so without this check a count of 0 would yield 0 or -1.
  if (count == 0) throw std::out_of_range("There is nothing to pick from.");
  return Range(0, static_cast<int>(count) - 1);
}

// Draws without putting back. With weights 1 and 3, a fraction of 0.5 sets the threshold at 2 and
// picks index 1; the sum drops to 1 and only index 0 is left.
std::vector<int> RandomUlts::DrawIndices(const std::vector<float>& weights, int count) {
  std::vector<int> left(weights.size()), drawn;
  std::iota(left.begin(), left.end(), 0);
  float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
  for (int draw = 0; draw < count && !left.empty(); ++draw) {
    const float threshold = sum * static_cast<float>(NextFraction());
    float running = 0;
    const auto pick = std::ranges::find_if(left, [&](int index) { return (running += weights[index]) >= threshold; });
    // Rounding can put the threshold above the running total. That draw is used up, so the result
    // may be shorter than count.
    if (pick == left.end()) continue;
    drawn.push_back(*pick);
    sum -= weights[*pick];
    left.erase(pick);
  }
  return drawn;
}

}  // namespace TovixUlts::Ults
