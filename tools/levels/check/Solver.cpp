/*
 * Works out which cat sits in which seat by keeping a mask of open seats per cat and striking
 * those the clues rule out. Deduction runs the clues and the one-cat-per-seat rule in turn until
 * nothing changes; supposing and the full search both build on it, trying a seat on a copy of the
 * solver. The functions at the end start solvers from a board's given cats.
 */
#include "levels/check/Solver.h"

namespace levels {

// The result points into the vector, which must outlive it and not grow meanwhile.
ClueSet AllOf(const std::vector<Constraint>& constraints) {
  ClueSet clues;
  for (const Constraint& constraint : constraints) clues.push_back(&constraint);
  return clues;
}

Solver::Solver(int size, Mask seated) : _size(size) {
  // A seated cat has the seat of its own number: with size 4 and seated 0b0010, cat 1 gets 0b0010
  // and the others 0b1101.
  for (int cat = 0; cat < size; ++cat) _open[cat] = Has(seated, cat) ? Bit(cat) : (Bit(size) - 1) & ~seated;
}

bool Solver::Deduce(const ClueSet& clues) {
  for (;;) {
    const auto before = _open;
    for (const Constraint* clue : clues) ApplyClue(*clue);
    if (!ApplyOneSeatEach()) return false;
    // Masks only ever lose seats, so this ends.
    if (_open == before) return true;
  }
}

bool Solver::Reason(const ClueSet& clues, bool maySuppose) {
  while (Deduce(clues)) {
    // True means no contradiction, not that every cat is placed.
    if (!maySuppose || !StrikeOneBySupposing(clues)) return true;
  }
  return false;
}

std::vector<std::vector<int>> Solver::Seatings(const ClueSet& clues, size_t limit) const {
  Solver deduced = *this;
  if (!deduced.Deduce(clues)) return {};
  if (deduced.Solved()) {
    std::vector<int> seating;
    for (int cat = 0; cat < _size; ++cat) seating.push_back(std::countr_zero(deduced._open[cat]));
    return {seating};
  }

  std::vector<std::vector<int>> found;
  // The lowest cat not yet placed: 0b1011 gives 2.
  const int cat = std::countr_one(deduced.Placed());
  for (int seat = 0; seat < _size && found.size() < limit; ++seat) {
    if (!Has(deduced._open[cat], seat)) continue;
    const auto more = deduced.Supposing(cat, seat).Seatings(clues, limit - found.size());
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

Mask Solver::Placed() const {
  Mask placed = 0;
  for (int cat = 0; cat < _size; ++cat) {
    if (std::has_single_bit(_open[cat])) placed |= Bit(cat);
  }
  return placed;
}

void Solver::ApplyClue(const Constraint& clue) {
  const size_t count = clue.cats.size();
  Way open = 0;
  Way possible = 0;
  // Each cat's mask gets its own kMaxSeats bits, so one comparison tests a way for all the clue's
  // cats. If no way fits, their masks become 0, which ApplyOneSeatEach rejects.
  for (size_t i = 0; i < count; ++i) open |= Way{_open[clue.cats[i]]} << (i * kMaxSeats);
  for (const Way way : clue.ways) possible |= (way & open) == way ? way : 0;
  for (size_t i = 0; i < count; ++i) _open[clue.cats[i]] = (possible >> (i * kMaxSeats)) & (Bit(kMaxSeats) - 1);
}

bool Solver::ApplyOneSeatEach() {
  Mask taken = 0;
  Mask wanted = 0;
  Mask contested = 0;
  for (int cat = 0; cat < _size; ++cat) {
    if (std::has_single_bit(_open[cat])) {
      if ((taken & _open[cat]) != 0) return false;
      taken |= _open[cat];
    }
    contested |= wanted & _open[cat];
    wanted |= _open[cat];
  }
  if (Count(wanted) < _size) return false;

  for (int cat = 0; cat < _size; ++cat) {
    if (std::has_single_bit(_open[cat])) continue;
    // There are as many seats as cats, so a seat open to one cat alone must be its own; two such
    // seats are a contradiction. Masks 011, 011 and 111 leave the third cat 100.
    const Mask onlyItsOwn = _open[cat] & ~contested;
    _open[cat] = onlyItsOwn != 0 ? onlyItsOwn : _open[cat] & ~taken;
    if (_open[cat] == 0 || Count(onlyItsOwn) > 1) return false;
  }
  return true;
}

bool Solver::StrikeOneBySupposing(const ClueSet& clues) {
  for (int cat = 0; cat < _size; ++cat) {
    if (std::has_single_bit(_open[cat])) continue;
    for (int seat = 0; seat < _size; ++seat) {
      // The trial uses plain deduction only, so suppositions never nest.
      if (!Has(_open[cat], seat) || Supposing(cat, seat).Deduce(clues)) continue;
      _open[cat] &= ~Bit(seat);
      return true;
    }
  }
  return false;
}

Solver Solver::Supposing(int cat, int seat) const {
  Solver trial = *this;
  trial._open[cat] = Bit(seat);
  return trial;
}

bool Solves(const Board& board, const ClueSet& clues, bool maySuppose) {
  Solver solver(board.Size(), board.Given());
  return solver.Reason(clues, maySuppose) && solver.Solved();
}

bool SolvesByPairs(const Board& board, const std::vector<Rule>& rules) {
  std::vector<Constraint> constraints;
  for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
    constraints.push_back(board.Compile(*rule));
    for (auto other = rules.begin(); other != rule; ++other) {
      const Rule both{.op = Rule::Op::All, .parts = {*rule, *other}};
      const size_t cats = both.Cats().size();
      // Cats {0, 1} and {1, 2} join to 3, fewer than 2 + 2, so they share one.
      const bool shareACat = cats < rule->Cats().size() + other->Cats().size();
      if (shareACat && cats <= kMaxClueCats) constraints.push_back(board.Compile(both));
    }
  }
  return Solves(board, AllOf(constraints), false);
}

Mask PlacedByOneClue(const Board& board, const ClueSet& clues) {
  Mask placed = 0;
  for (const Constraint* clue : clues) {
    Solver solver(board.Size(), board.Given());
    // Each clue starts afresh, so none builds on another's placements.
    if (solver.Deduce({clue})) placed |= solver.Placed();
  }
  return placed & ~board.Given();
}

PuzzleShape ShapeOf(int size, const ClueSet& clues) {
  std::vector<std::multiset<std::pair<size_t, size_t>>> cats(size);
  for (const Constraint* clue : clues) {
    for (const int cat : clue->cats) cats[cat].emplace(clue->cats.size(), clue->ways.size());
  }
  return {cats.begin(), cats.end()};
}

}  // namespace levels
