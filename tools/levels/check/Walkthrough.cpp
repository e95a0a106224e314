/*
 * Searches for groups of clues that seat another cat, smallest group first, and chains the steps
 * until the board is full. NextStep drops the clues with no open cat, tries plain reasoning, then
 * supposing within limits of its own. WalkThrough hands each step's seated cats to the next
 * search, and a new Solver for each group means that nothing else carries over.
 */
#include "levels/check/Walkthrough.h"

#include <span>

namespace levels {
namespace {

// Tries every way of adding `missing` more clues out of `rest` to the step.
bool Complete(Step& step, int size, std::span<const Constraint* const> rest, int missing) {
  if (missing == 0) {
    Solver solver(size, step.seated);
    if (!solver.Reason(step.clues, step.supposes) || solver.Placed() == step.seated) return false;
    step.seated = solver.Placed();
    return true;
  }
  for (size_t i = 0; i < rest.size(); ++i) {
    step.clues.push_back(rest[i]);
    // Going on from the clues after this one tries each group once, not once for every order.
    if (Complete(step, size, rest.subspan(i + 1), missing - 1)) return true;
    step.clues.pop_back();
  }
  return false;
}

std::optional<Step> SmallestStep(Step step, int size, const ClueSet& clues, int maxClues) {
  // Even no clues can be enough: with four of five cats seated, the last has one seat left.
  for (int count = 0; count <= maxClues; ++count) {
    if (Complete(step, size, clues, count)) return step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Step> NextStep(int size, Mask seated, const ClueSet& clues, Reach reach) {
  ClueSet open = clues;
  std::erase_if(open, [&](const Constraint* clue) { return (clue->catMask & ~seated) == 0; });
  if (auto step = SmallestStep({.seated = seated}, size, open, reach.clues)) return step;
  if (!reach.maySuppose || size - Count(seated) > kMaxOpenWhenSupposing) return std::nullopt;
  return SmallestStep({.seated = seated, .supposes = true}, size, open, kMaxCluesWhenSupposing);
}

std::optional<std::vector<Step>> WalkThrough(const Board& board, const ClueSet& clues, Reach reach) {
  std::vector<Step> steps;
  for (Mask seated = board.Given(); seated != board.All(); seated = steps.back().seated) {
    auto step = NextStep(board.Size(), seated, clues, reach);
    if (!step) return std::nullopt;
    steps.push_back(std::move(*step));
  }
  return steps;
}

}  // namespace levels
