#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/GameData.h"
#include "support/PlayTest.h"

/// A player who knows the game: where its buttons are and, from the level files, where every cat belongs.
class GameTest : public PlayTest {
 public:
  using Saves = std::function<void(ZazeVazeSample::GameData&)>;

  static constexpr int kFullLives = 5;

  /// A cat of the level's puzzle, as its file has it.
  struct Cat {
    int id = 0;
    std::string name;
    bool given = false;
  };

  // Starting.

  /// Leaves the saves of a returning player at that level, with full lives and no booster waiting to be presented.
  /// `more` changes them further: `[](auto& data) { data.CollectItem({ItemResourceType::Coin, 500}, true); }`.
  /// The game is not running afterwards.
  void WriteSaves(int level, const Saves& more = {});
  /// The same, then launches and waits at home.
  void StartAtHome(int level, const Saves& more = {});
  /// The same, but the launch is a first one, which leads straight into the level.
  void StartInLevel(int level, const Saves& more = {});
  /// Until that scene is there and the curtain has gone.
  void WaitForHome();
  void WaitForLevel(int level);

  // The level on the screen.

  int LevelNumber() const;
  /// In the order of the seats, which is that of the cards.
  virtual std::vector<Cat> Cats() const;
  /// Those who are still in the bar, with the one that the first level's hand teaches first.
  std::vector<Cat> WaitingCats() const;
  bool IsSeated(const Cat& cat) const;
  Vec2 SeatOf(const Cat& cat) const;
  /// Where the pointer must be for a carried cat to be over that cat's seat.
  Vec2 AimAt(const Cat& owner) const;
  /// Scrolls the bar until the card is in view, and gives its middle.
  Vec2 RevealCard(const Cat& cat);
  /// Presses the card and lifts its cat, and keeps hold of it.
  void Lift(const Cat& cat);
  /// Carries a cat to the seat of `owner`, and lets go. It does not wait for what follows.
  void Drop(const Cat& cat, const Cat& owner);
  /// Seats the next cat, and waits for its card to go.
  void DropRight();
  /// Drops the next cat on another's seat, and waits for it to come back.
  void DropWrong();
  /// Returns at the last drop, before the victory screen opens.
  void WinLevel();
  /// Two wrong drops; the revive offer is then open or about to be.
  void LoseHearts();

  // Ads and the shop.

  /// Stays for a rewarded ad's reward, and closes it. The game learns of the reward only a moment later.
  void WatchAd();
  /// Scrolls to a product of the open shop, and pays for it.
  void Buy(const std::string& product);

  // The saves, read from their files.

  template <class T>
  static T Saved(ZazeVazeSample::eData key) {
    T value{};
    ZazeVaze::SaveGameData::LoadData(key, value);
    return value;
  }
  static int SavedCoins() { return Saved<int>(ZazeVazeSample::eData::Coin); }
  static int SavedLives() { return Saved<int>(ZazeVazeSample::eData::CurrentHeart); }
  static int SavedLevel() { return Saved<int>(ZazeVazeSample::eData::CurrentLevel); }
  static int SavedBoosters(ZazeVazeSample::ItemResourceType booster);

  /// The lines of analytics.jsonl for the Firebase events of that name.
  std::vector<std::string> Events(const std::string& name) const;

 private:
  void WaitForCurtain();
};
