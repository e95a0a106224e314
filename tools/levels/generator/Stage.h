#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/check/Board.h"
#include "levels/check/Material.h"
#include "levels/check/Readings.h"
#include "levels/check/Sight.h"
#include "levels/generator/Dice.h"

namespace levels {

/// A layout furnished from a place. It draws the picture, and takes the tags and relations from what the picture shows,
/// so that they agree. Seats are numbered as the layout's spots are.
class Stage {
 public:
  /// A landmark as it stands on this stage.
  struct Mark {
    const Landmark* landmark = nullptr;
    Mask seats = 0;
    Mask nearMisses = 0;  ///< Seats that are not its own, but that a hasty player might think are.
  };

  /// The scenery is that of the outline's place.
  Stage(const Material& material, const Scenery& scenery, const Outline& outline, Dice& dice);

  /// The level so far: its picture and seats, with no cats or clues.
  const Level& Draft() const { return _draft; }
  const std::vector<Mark>& Marks() const { return _marks; }
  /// The mark with this tag, or null.
  const Mark* Find(const std::string& tag) const;
  /// Whether a false `At` or `Rel` rule would be true in a looser sense, so that denying it could mislead.
  bool NearlyTrue(const Rule& rule) const;
  /// The other ways in which a player may take the picture, which the clues must survive.
  const std::vector<Reading>& Readings() const { return _readings; }

 private:
  int Size() const { return static_cast<int>(_layout->spots.size()); }
  template <class Test>
  Mask SeatsWhere(Test test) const;

  void Draw(const std::string& art, double x, double y, double scale, bool front = false);
  /// Draws a landmark, to be marked where the picture shows it.
  void Draw(const Landmark& landmark, double x, double y, double scale, bool front = false);
  void AddMark(const Landmark& landmark);
  void HangOverheads(const Place& place, Dice& dice);
  void SetOutSeats(const Place& place, Dice& dice);
  void HandOutProps(const Place& place, Dice& dice);
  void MarkRows(const Arrangement& arrangement);
  void Relate(const std::string& relation);
  void TagNeighboursOfProps();

  const Layout* _layout;
  Level _draft;
  std::vector<const Landmark*> _drawn;  ///< What the picture shows of the place, in the order in which it is marked.
  std::optional<Sight> _sight;
  std::vector<Mark> _marks;
  std::vector<Reading> _readings;
};

}  // namespace levels
