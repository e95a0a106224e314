#pragma once

#include <vector>

#include "levels/check/Board.h"
#include "levels/generator/Stage.h"

namespace levels {

/// Something true of a stage's cats that could become a clue.
struct Fact {
  const ClueKind* kind = nullptr;
  std::vector<int> cats;                   ///< Who {a}, {b} and {c} are.
  std::vector<const Landmark*> landmarks;  ///< What T and U are.
  Rule rule;
  Constraint constraint;
};

/// Every fact of one kind that holds on the stage, and would still hold for a player who read it in a stricter sense:
/// "or" as "but not both", "not beside" as "nowhere near". Misreading such a clue never costs a heart.
std::vector<Fact> FindFacts(const ClueKind& kind, const Stage& stage, const Board& board);

}  // namespace levels
