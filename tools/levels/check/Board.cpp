/*
 * Turns a level's rules into bit masks that a search can test quickly. The constructor numbers the
 * seats and stores tags and relations as masks over those numbers. Compile then tries every
 * placement of a rule's cats on different seats and keeps those for which Holds is true; with 16
 * seats and 4 cats that is 16 * 15 * 14 * 13 = 43680 placements.
 */
#include "levels/check/Board.h"

#include <algorithm>
#include <numeric>

namespace levels {

Board::Board(const Level& level) {
  for (const Seat& seat : level.seats) {
    if (seat.decoration) continue;
    // Size() is the number that this seat is about to get, so its ID must be added last.
    if (seat.given) _given |= Bit(Size());
    for (const std::string& tag : seat.tags) _tags[tag] |= Bit(Size());
    _ids.push_back(seat.id);
  }
  for (const auto& [name, pairs] : level.relations) {
    // Makes the entry even if no pair survives, since Holds looks the relation up with at(), which
    // throws if it is missing.
    auto& related = _relations[name];
    for (const auto& [from, to] : pairs) {
      // IndexOf gives Size() for an ID it does not know, so pairs that name a decoration are
      // dropped here.
      if (IndexOf(from) < Size() && IndexOf(to) < Size()) related[IndexOf(from)] |= Bit(IndexOf(to));
    }
  }
}

Constraint Board::Compile(const Rule& rule) const {
  Constraint constraint;
  // Cats() is a set, so each cat comes once, in order of ID. This order decides which bits of a
  // Way belong to which cat.
  for (const int id : rule.Cats()) constraint.cats.push_back(IndexOf(id));
  for (const int cat : constraint.cats) constraint.catMask |= Bit(cat);
  Seating seating{};
  CollectWays(rule, 0, 0, seating, constraint);
  return constraint;
}

std::vector<Constraint> Board::Compile(const std::vector<Clue>& clues) const {
  std::vector<Constraint> constraints;
  for (const Clue& clue : clues) constraints.push_back(Compile(clue.rule));
  return constraints;
}

bool Board::HoldsWhenSolved(const Rule& rule) const {
  Seating solved;
  std::iota(solved.begin(), solved.end(), 0);
  return Holds(rule, solved);
}

int Board::IndexOf(int id) const { return static_cast<int>(std::ranges::find(_ids, id) - _ids.begin()); }

bool Board::Holds(const Rule& rule, const Seating& seating) const {
  const auto seatOf = [&](int which) { return seating[IndexOf(rule.cats[which])]; };
  const auto holds = [&](const Rule& part) { return Holds(part, seating); };
  switch (rule.op) {
    case Rule::Op::At: {
      // A tag that a reading of the picture moves may be on no seat at all.
      const auto tag = _tags.find(rule.name);
      return tag != _tags.end() && Has(tag->second, seatOf(0));
    }
    case Rule::Op::Rel:
      // Relations have a direction: the pair (a, b) sets bit b in the row of a, and says nothing
      // of (b, a).
      return Has(_relations.at(rule.name)[seatOf(0)], seatOf(1));
    case Rule::Op::Not:
      return !holds(rule.parts[0]);
    case Rule::Op::All:
      return std::ranges::all_of(rule.parts, holds);
    case Rule::Op::Any:
      return std::ranges::any_of(rule.parts, holds);
  }
  return false;
}

// Places one cat per level of recursion. `taken` is passed by value and each seating entry is
// overwritten before it is read, so nothing has to be undone on the way back.
void Board::CollectWays(const Rule& rule, size_t placed, Mask taken, Seating& seating, Constraint& constraint) const {
  if (placed == constraint.cats.size()) {
    if (!Holds(rule, seating)) return;
    Way& way = constraint.ways.emplace_back();
    // Cats on seats 2 and 5 give 0x4 | 0x20 << 16 = 0x200004. The bit is widened to a Way first,
    // as the fourth cat's shift of 48 is too far for a Mask.
    for (size_t i = 0; i < placed; ++i) way |= Way{Bit(seating[constraint.cats[i]])} << (i * kMaxSeats);
    return;
  }
  for (int seat = 0; seat < Size(); ++seat) {
    if (Has(taken, seat)) continue;
    seating[constraint.cats[placed]] = seat;
    CollectWays(rule, placed + 1, taken | Bit(seat), seating, constraint);
  }
}

}  // namespace levels
