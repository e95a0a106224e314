/*
 * Collects a level's seats, checks and names them for play, and finds them by id or by record.
 * GatherSeats fills the lists that SetupLevel and the lookups work on.
 */
#include "gameplay/level/LevelController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Label.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/Seat.h"

using ZazeVazeSample::GameManager;

namespace ProjectTemplate {

void LevelController::GatherSeats() {
  _listNormalSeats.clear();
  GetNode().CollectInChildren(_listNormalSeats);
  _listSeats = _listNormalSeats;
  // Drops the decorations but keeps the order. Seats filled during play stay in the list, so
  // indexes hold for the whole level.
  std::erase_if(_listSeats, [](const Ref<Seat>& seat) { return seat->Collected(); });
}

void LevelController::SetupLevel() {
  GameManager& game = *GameManager::Instance();
  game.CatRemain = 0;
  nameWithID.clear();
  for (const Ref<Seat>& seat : _listSeats) {
    const int id = seat->CharId().ID;
    // The map grows by one per seat, so its size is the seat's index: the first is "Seat (0)".
    seat->GetNode().SetName(fmt::format("Seat ({})", nameWithID.size()));
    if (!nameWithID.emplace(id, seat->Name()).second) {
      throw std::invalid_argument(fmt::format("Two seats have the ID {}", id));
    }
    // Cats given from the start need no drop: five seats with one given leave 4.
    if (!seat->RuntimeCollected()) ++game.CatRemain;
    seat->NameText().SetText(seat->Name());
  }
}

void LevelController::WinAnim() {
  for (const Ref<Seat>& seat : _listNormalSeats) seat->ShowWinAnim();
}

std::optional<std::string> LevelController::GetCharacterName(int id) const {
  const auto entry = nameWithID.find(id);
  return entry == nameWithID.end() ? std::nullopt : std::optional(entry->second);
}

int LevelController::GetIndexOfCharacter(const CharId& charId) const {
  // Compares addresses, not ids, so a copy of a seat's record is not found and gives -1.
  const auto seat = std::ranges::find_if(_listSeats, [&](const Ref<Seat>& any) { return &any->CharId() == &charId; });
  return seat == _listSeats.end() ? -1 : static_cast<int>(seat - _listSeats.begin());
}

int LevelController::GetIndex(const Seat& seat) const { return GetIndexOfCharacter(seat.CharId()); }

}  // namespace ProjectTemplate
