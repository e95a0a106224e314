#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "levels/generator/Composer.h"
#include "levels/generator/Writer.h"

namespace levels {

/// Makes the levels of the plan. They must be asked for in order, since each builds on what the player has met so far.
class Generator {
 public:
  /// The material and the lettering must outlive the generator.
  Generator(const Material& material, const Lettering& lettering);

  /// Throws if the outline asks for something that cannot be had.
  Level Make(const Outline& outline);

 private:
  struct Design {
    Level draft;
    Puzzle puzzle;
  };
  /// What is left of a puzzle when its cats, seats, tags and relations lose their names: for each cat, how many cats
  /// and how many ways each of its clues has. Puzzles that differ in this differ under any renaming.
  using Shape = std::multiset<std::multiset<std::pair<size_t, size_t>>>;

  static Shape ShapeOf(const Puzzle& puzzle, int cats);

  Design BestDesign(const Outline& outline, Dice dice) const;
  void Cast(Level& level, Dice dice);
  void WriteClues(Level& level, const Outline& outline, const Puzzle& puzzle, Dice dice);

  const Material& _material;
  Writer _writer;
  KindHistory _lastUse;
  std::map<std::string, int> _appearances;
  std::set<Shape> _shapes;  ///< Of the levels made so far, so that none is another under new names.
};

}  // namespace levels
