#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "levels/check/Level.h"

namespace levels {

inline constexpr int kMaxSeats = 16;
inline constexpr int kMaxClueCats = 4;

/// A set of seats, or of the cats that belong on them: a bit each.
using Mask = unsigned;

constexpr Mask Bit(int index) { return Mask{1} << index; }
constexpr bool Has(Mask mask, int index) { return (mask & Bit(index)) != 0; }
constexpr int Count(Mask mask) { return std::popcount(mask); }

/// Where a clue's cats sit: a mask of `kMaxSeats` bits for each, the first cat lowest, so one AND tries them all.
using Way = uint64_t;
static_assert(kMaxSeats * kMaxClueCats <= 64);

/// A rule spelled out as every way in which its cats can sit.
struct Constraint {
  std::vector<int> cats;
  Mask catMask = 0;  ///< The same cats, as a set.
  std::vector<Way> ways;
};

/// A level's seats, numbered from 0 in file order without the decorations. Cat n is the one that belongs on seat n.
class Board {
 public:
  /// The level's IDs must be unique, and at most `kMaxSeats` of its seats in the puzzle.
  explicit Board(const Level& level);

  int Size() const { return static_cast<int>(_ids.size()); }
  Mask All() const { return Bit(Size()) - 1; }
  Mask Given() const { return _given; }
  int IdOf(int index) const { return _ids[index]; }

  /// The rule may name only cats, tags and relations of the level, and at most `kMaxClueCats` cats.
  Constraint Compile(const Rule& rule) const;
  std::vector<Constraint> Compile(const std::vector<Clue>& clues) const;
  /// Whether the rule is true when every cat sits where it belongs.
  bool HoldsWhenSolved(const Rule& rule) const;

 private:
  using Seating = std::array<int, kMaxSeats>;

  int IndexOf(int id) const;
  bool Holds(const Rule& rule, const Seating& seating) const;
  void CollectWays(const Rule& rule, size_t placed, Mask taken, Seating& seating, Constraint& constraint) const;

  std::vector<int> _ids;
  Mask _given = 0;
  std::map<std::string, Mask> _tags;
  std::map<std::string, std::array<Mask, kMaxSeats>> _relations;
};

}  // namespace levels
