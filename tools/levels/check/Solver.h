#pragma once

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "levels/check/Board.h"

namespace levels {

/// The clues that a piece of reasoning may use.
using ClueSet = std::vector<const Constraint*>;

ClueSet AllOf(const std::vector<Constraint>& constraints);

/// The seats still open to each cat, and the steps by which a player strikes them out.
class Solver {
 public:
  /// Starts with the `seated` cats where they belong, and every other seat open to every other cat.
  Solver(int size, Mask seated);

  /// Takes the three plain steps until none applies: one clue rules a seat out for a cat; a cat with one seat left
  /// takes it; a seat with one cat left gets it. False on a contradiction.
  bool Deduce(const ClueSet& clues);
  /// As `Deduce`; with `maySuppose`, also strikes out each seat whose trial the plain steps lead to a contradiction.
  bool Reason(const ClueSet& clues, bool maySuppose);
  /// Up to `limit` seatings that satisfy every clue, found by search: for each cat, its seat.
  std::vector<std::vector<int>> Seatings(const ClueSet& clues, size_t limit) const;

  /// The cats that have one seat left.
  Mask Placed() const;
  bool Solved() const { return Count(Placed()) == _size; }

 private:
  void ApplyClue(const Constraint& clue);
  bool ApplyOneSeatEach();
  bool StrikeOneBySupposing(const ClueSet& clues);
  Solver Supposing(int cat, int seat) const;

  int _size;
  std::array<Mask, kMaxSeats> _open{};
};

/// Whether reasoning alone seats every cat.
bool Solves(const Board& board, const ClueSet& clues, bool maySuppose);

/// Whether the plain steps seat every cat once any two rules about one cat may be read together. People do that without
/// noticing, so a level that yields to it does not feel hard.
bool SolvesByPairs(const Board& board, const std::vector<Rule>& rules);

/// The cats with a card whose seat follows from some one clue, all others unread.
Mask PlacedByOneClue(const Board& board, const ClueSet& clues);

/// What is left of a puzzle when its cats, seats, tags and relations lose their names: for each cat, how many cats and
/// how many ways each of its clues has. Puzzles that differ in this differ under any renaming.
using PuzzleShape = std::multiset<std::multiset<std::pair<size_t, size_t>>>;
PuzzleShape ShapeOf(int size, const ClueSet& clues);

}  // namespace levels
