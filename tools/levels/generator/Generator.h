#pragma once

#include <map>
#include <set>
#include <string>

#include "levels/generator/Composer.h"
#include "levels/generator/Writer.h"

namespace levels {

/// Makes the levels of the plan. They must be asked for in order, since each builds on what the player has met so far.
class Generator {
 public:
  /// The material, the sceneries of its places and the lettering must outlive the generator.
  Generator(const Material& material, const Sceneries& sceneries, const Lettering& lettering);

  /// Throws if the outline asks for something that cannot be had.
  Level Make(const Outline& outline);

 private:
  struct Design {
    Level draft;
    Puzzle puzzle;
  };
  static PuzzleShape ShapeOf(const Puzzle& puzzle, int cats);

  Design BestDesign(const Outline& outline, Dice dice) const;
  void Cast(Level& level, Dice dice);
  void WriteClues(Level& level, const Outline& outline, const Puzzle& puzzle, Dice dice);

  const Material& _material;
  const Sceneries& _sceneries;
  Writer _writer;
  KindHistory _lastUse;
  std::map<std::string, int> _appearances;
  std::set<PuzzleShape> _shapes;  ///< Of the levels made so far, so that none is another under new names.
};

}  // namespace levels
