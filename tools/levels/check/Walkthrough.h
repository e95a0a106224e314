#pragma once

#include <optional>
#include <vector>

#include "levels/check/Solver.h"

// A fair level can still be too much for someone without a pencil. These follow a player who remembers nothing but the
// cats already seated, and count how many clues must be held in mind at once to seat the next.
namespace levels {

/// How much a level may ask of the player in one step.
struct Reach {
  int clues = 1;
  bool maySuppose = false;
};

/// The most clues that any level asks for in one plain step.
inline constexpr int kMaxCluesInAStep = 3;
/// Supposing is asked for only once this few cats are left, and over at most this many clues.
inline constexpr int kMaxOpenWhenSupposing = 7;
inline constexpr int kMaxCluesWhenSupposing = 4;

/// One piece of reasoning that seats at least one more cat.
struct Step {
  ClueSet clues;
  Mask seated = 0;  ///< Every cat seated afterwards.
  bool supposes = false;
};

/// The step with the fewest clues that follows from the cats `seated`; plain steps come before suppositions.
std::optional<Step> NextStep(int size, Mask seated, const ClueSet& clues, Reach reach);

/// Every step from the given cats to the full picture, or nothing if one is out of reach.
std::optional<std::vector<Step>> WalkThrough(const Board& board, const ClueSet& clues, Reach reach);

}  // namespace levels
