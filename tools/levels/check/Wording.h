#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/check/Level.h"
#include "levels/check/Material.h"

namespace levels {

/// Reads each clue's words against its rule. The player reads the words and never the rule, so a clue's text must be
/// one that the generator could write for its rule: a phrase of a kind of clue whose rule has the clue's shape, filled
/// in with the clue's cats and landmarks and the words of its place and arrangement. Nor may it hold markup, which
/// could hide a word, other than its cats' names in braces.
class Wording {
 public:
  /// Takes the kinds of clue, places, arrangements, layouts and plan from what the data folder holds, which must
  /// outlive it.
  explicit Wording(const Material& material);

  /// Adds a sentence to `faults` for each clue whose text holds markup or does not say its rule.
  void Check(const Level& level, std::vector<std::string>& faults) const;

 private:
  /// The arrangements of those layouts that the plan gives the level's place and whose furniture is what the picture
  /// shows; any of them may be the level's.
  std::vector<const Arrangement*> ArrangementsOf(const Level& level) const;
  /// Whether some kind of clue has a rule of this shape.
  bool HasKind(const Rule& rule) const;
  /// Every text that a phrase gives for the rule in this place and arrangement.
  std::vector<std::string> TextsFor(const Rule& rule, const Place& place, const Arrangement& arrangement) const;
  void CheckClue(const Level& level, const Clue& clue, const std::vector<const Arrangement*>& arrangements,
                 std::vector<std::string>& faults) const;

  const Material& _material;
  std::set<std::string> _furniture;  ///< The art of every layout's furniture.
};

}  // namespace levels
