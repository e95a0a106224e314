#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/check/Lettering.h"
#include "levels/check/Level.h"
#include "levels/check/Sight.h"
#include "levels/check/Wording.h"

namespace levels {

/// What is wrong with a level, a sentence each.
using Faults = std::vector<std::string>;

/// Proves a level well made and fair, or says why it is not.
class LevelCheck {
 public:
  /// Takes levels, skins and art from the `assets` folder, and what the art shows from the place and arrangement files
  /// in the `data` folder, as well as the words that clues may use. The lettering must outlive the check.
  LevelCheck(std::string assets, const std::string& data, const Lettering& lettering);

  /// Checks the file of a level. Each fault begins with the level's name.
  Faults CheckFile(int number) const;
  Faults Check(const Level& level) const;

 private:
  void CheckCast(const Level& level, Faults& faults) const;
  /// Whether the level is hard as the game's list says, and hard enough for its place in the game.
  void CheckHardness(int number, const Level& level, Faults& faults) const;
  void CheckClue(const Level& level, const Clue& clue, Faults& faults) const;
  void CheckPicture(const Level& level, Faults& faults) const;
  void CheckScenery(const Level& level, const Sight& sight, Faults& faults) const;
  /// Art as it is drawn: seats the size of the cats' seats, props big enough to see and plainly placed.
  void CheckSizes(const Level& level, const Sight& sight, Faults& faults) const;
  /// Art drawn over a seat, a prop or a thing overhead hides it.
  void CheckCovers(const Level& level, const Sight& sight, Faults& faults) const;

  std::string _assets;
  const Lettering& _lettering;
  std::set<std::string> _skins;
  std::set<std::string> _cast;  ///< The names of the cats in the cast.
  std::set<int> _hardLevels;    ///< The numbers of the levels that LevelHard.json lists.
  Material _material;           ///< What the data folder holds, read once.
  Sceneries _sceneries;
  Wording _wording;
};

/// Whether a player could take one cat for the other, by its looks or by its name.
bool EasilyConfused(const Seat& a, const Seat& b);

}  // namespace levels
