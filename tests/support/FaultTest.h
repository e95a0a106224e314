#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace ProjectTemplate {
class CharacterItemUI;
class Seat;
}  // namespace ProjectTemplate

/// The game under ill treatment, and a player who finds the way from wherever that has left it. Unlike GameTest's, this
/// player looks at the nodes themselves, which is quick enough for a hundred thousand looks.
class FaultTest : public GameTest {
 public:
  /// The bytes of each save file, by path.
  using Files = std::map<std::string, std::string>;

  /// `share` in a normal run; `full` when CUSHION_FAULTS=full asks for the long one.
  static int Size(int share, int full);
  /// CUSHION_SEED, or 0. Another number gives other cases.
  static int Seed();

  Files SaveFiles() const;
  /// Quits, and leaves only those files of all that the game writes.
  void Restore(const Files& files);
  /// Leaves saves in which no key that matters has its default, so that the loss of any would show.
  void WriteRichSaves(int level);

  /// The nodes that a tap on their middle would reach, of those with a component that listens for one.
  std::vector<Node*> Buttons() const;
  /// The cards that could be lifted now.
  std::vector<ProjectTemplate::CharacterItemUI*> Cards() const;
  static const ProjectTemplate::Seat& SeatFor(const ProjectTemplate::CharacterItemUI& card);
  /// Lifts a card's cat and holds it over a seat.
  void HoldOver(const ProjectTemplate::CharacterItemUI& card, const ProjectTemplate::Seat& seat);

  /// Tries the buttons on the screen, and waits for lives, until a cat has been seated. Throws if none ever is.
  void SeatACatSomehow();
  void WinALevelSomehow();

 private:
  bool IsWithinReach(const Node& node) const;
  bool TrySeatingACat();
  void SwipeCardBar(float way);
};
