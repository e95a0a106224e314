#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/patterns/SceneSingleton.h"
#include "gameplay/level/LevelClue.h"

namespace ProjectTemplate {

class Seat;
struct CharId;

/// The root of a level: its seats and its clues.
class LevelController : public ZazeVaze::SceneSingleton<LevelController> {
 public:
  // Set by the template.
  ProjectTemplate::LevelClue _levelClue;
  /// The puzzle's seats, in the order of the card bar.
  std::vector<Ref<Seat>> _listSeats;
  /// Those and the decorations.
  std::vector<Ref<Seat>> _listNormalSeats;
  /// A crowded level has smaller cats.
  float catScale = 1;

  /// Filled by SetupLevel.
  std::map<int, std::string> nameWithID;

  /// Fills both lists from the seats under the root. For the template, before any seat is taken.
  void GatherSeats();
  /// Throws when two seats share an id.
  void SetupLevel();
  void WinAnim();

  std::optional<std::string> GetCharacterName(int id) const;
  /// Places in ListSeats, or -1.
  int GetIndexOfCharacter(const CharId& charId) const;
  int GetIndex(const Seat& seat) const;

  const ProjectTemplate::LevelClue& LevelClue() const { return _levelClue; }
  const std::vector<Ref<Seat>>& ListSeats() const { return _listSeats; }
  const std::vector<Ref<Seat>>& ListNormalSeats() const { return _listNormalSeats; }
};

}  // namespace ProjectTemplate
