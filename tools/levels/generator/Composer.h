#pragma once

#include <map>
#include <optional>
#include <vector>

#include "levels/check/Walkthrough.h"
#include "levels/generator/Facts.h"

namespace levels {

/// The clues of a level, in the order in which they are shown.
struct Puzzle {
  std::vector<Fact> facts;
  int merit = 0;
};

/// For each kind of clue that the player has met, the last level that used it.
using KindHistory = std::map<const ClueKind*, int>;

/// Chooses clues for one stage. It plays the level as it writes it, and adds clues only when it is stuck, so that
/// there is always a next cat to find with a few clues, and never a clue that could be spared.
class Composer {
 public:
  Composer(const Material& material, const Outline& outline, const Stage& stage, const KindHistory& lastUse);

  /// One try, which often comes to nothing.
  std::optional<Puzzle> Compose(Dice& dice) const;

 private:
  Reach LevelReach() const { return {_outline.depth, _outline.hard}; }
  const Fact& FactOf(const Constraint* clue) const { return *_factOf.at(clue); }

  std::optional<ClueSet> Grow(Dice& dice) const;
  /// Adds just the clues that seat one more cat, or gives up.
  bool AddStep(ClueSet& clues, Mask seated, bool supposing, Dice& dice) const;
  /// A new clue whose cats are all seated or among those it is to be `about`, or null.
  const Constraint* DrawClue(const ClueSet& clues, Mask about, Mask seated, Dice& dice) const;
  int Appeal(const ClueKind* kind, ptrdiff_t uses) const;
  bool Stale(const ClueKind* kind) const;
  /// Whether the clues seat all of these cats.
  bool Places(const ClueSet& clues, Mask cats, bool maySuppose) const;
  /// Whether these cats could not be seated with any one clue left out.
  bool NeedsEvery(const ClueSet& clues, Mask cats) const;
  /// The cats with a card that no clue names.
  Mask Unnamed(const ClueSet& clues) const;
  bool HardEnough(const ClueSet& clues) const;
  /// Whether the clues seat every cat as meant however the player takes the picture.
  bool SeenOneWay(const ClueSet& clues) const;
  bool Acceptable(const ClueSet& clues) const;
  /// A score for choosing among a level's acceptable puzzles. Only differences matter.
  int Merit(const ClueSet& clues, const std::vector<Step>& steps) const;
  ClueSet InShowingOrder(const ClueSet& clues, const std::vector<Step>& steps, Dice& dice) const;

  const Outline& _outline;
  const KindHistory& _lastUse;
  Board _board;
  /// The stage as the player may take it, and how each reading takes a clue.
  std::vector<std::pair<Board, const Reading*>> _readings;
  std::vector<std::vector<Fact>> _factsByKind;
  std::map<const Constraint*, const Fact*> _factOf;
};

}  // namespace levels
