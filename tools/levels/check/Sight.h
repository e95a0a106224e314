#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levels/check/Level.h"

namespace levels {

/// Where a row is in the picture, as the tag that names it says.
enum class RowPlace { Top, Middle, Bottom };

/// What the art of one place shows, by its tag: which pictures are seats, props and things overhead, and which parts of
/// the furniture change how seats relate.
struct Scenery {
  std::set<std::string> seats;
  std::set<std::string> props;
  std::set<std::string> overheads;
  std::set<std::string> roomy;  ///< Props that a cat could sit in or on.
  /// Art that parts a row where it stands, as an aisle does.
  std::set<std::string> partings;
  /// Art that seats face each other across, as a long table.
  std::set<std::string> tables;
  /// Art that seats stand round in a circle, such as a round table.
  std::set<std::string> rings;
  /// Art that holds a row of seats, as a boat does, and no seat of any other row.
  std::set<std::string> holders;
  /// The heights, in world units from the top down, of the rows that the place's backdrop draws, as shelves or floors,
  /// if it draws them: a row of seats is on one of them, and is named by it.
  std::vector<double> drawnRows;
  /// Half the width and height of each piece of the place's art at a scale of 1, in pixels, by its tag.
  std::map<std::string, Point> halfSizes;
  /// Tags that name a row by where the picture puts it.
  std::map<std::string, RowPlace> rows;
  std::string leftEnd;   ///< The tag of the leftmost seat of each row.
  std::string rightEnd;  ///< The tag of the rightmost seat of each row.
};

/// Every place's scenery, by its name.
using Sceneries = std::map<std::string, Scenery>;

/// The ordered pairs of seats, by ID, of which a relation is true.
using Pairs = std::vector<std::pair<int, int>>;

/// How wide and high a seat's picture is at a cat scale of 1, in world units: the box in which the game looks for the
/// seat that a prop stands on.
inline constexpr double kSeatWidth = 290 / kPixelsPerUnit;
inline constexpr double kSeatHeight = 310 / kPixelsPerUnit;
/// How far, as a share of the line, a measure must lie from the line between one reading and another for the eye to be
/// sure of it: seats a third of a seat apart are in one row or not, but seats a third and a tenth apart are in doubt.
inline constexpr double kDoubt = 0.25;
/// What begins the tag of a seat beside the one with a prop: "beside-yarn".
inline constexpr std::string_view kBesidePrefix = "beside-";

/// The tag that a piece of art shows: the last part of its name.
std::string TagOf(const Sprite& sprite);
/// Which of the pieces of one art a message means: "the lamp at [0.9, 1.25]".
std::string Piece(const Sprite& sprite);
/// How far apart two points are, in their own units.
double Distance(Point a, Point b);

/// Seats whose column a reading of the picture settles otherwise than the eye at first would: by the pair of IDs, the
/// lower first, whether they are in one column.
using Columns = std::map<std::pair<int, int>, bool>;

/// What a level's picture shows a player: worked out from where its seats stand and from the art around them, as it is
/// drawn, never from the level's tags and relations. The generator takes its tags and relations from here, and the
/// check refuses a file whose own differ, so that no level can say what its picture does not.
///
/// Seats are in one column when their centres lie within a third of a seat's width across, and in one row when they lie
/// within a third of a seat's height up or down; rows count from the top of the picture. A seat further left stands
/// clear of that column. Seats in a row are side by side unless art that parts the row, such as an aisle, stands
/// between them. Around a round table the seats make a circle, and have no rows. A seat's size is that of the seat's
/// art as drawn there.
class Sight {
 public:
  /// `columns` overrides what the picture shows of some pairs of seats, for a reading that takes them otherwise.
  Sight(const Level& level, const Scenery& scenery, Columns columns = {});

  /// The same picture, with some pairs of seats taken as in one column or not.
  Sight Otherwise(Columns columns) const { return Sight(_level, _scenery, std::move(columns)); }

  /// Whether the centres of two seats at this cat scale are in one column, so that neither looks further left.
  static bool OneColumn(Point a, Point b, double catScale);
  /// Whether two seats at this cat scale overlap across, so that one stands somewhere behind or below the other.
  static bool Overlapping(Point a, Point b, double catScale);

  /// The seats that the picture shows with a tag, by ID; for a tag that it cannot show, none.
  std::set<int> SeatsWith(const std::string& tag) const;
  /// Whether the picture could show this tag at all: a seat, prop or thing overhead of the place, a row, an end of a
  /// row, or a seat beside a prop.
  bool Knows(const std::string& tag) const;
  /// Whether the tag is of art that stands at a seat (its kind of seat, a prop or a thing overhead), which a file must
  /// give wherever the picture shows it.
  bool Drawn(const std::string& tag) const;
  /// Whether a piece of art is one of the place's props, things overhead or seats.
  bool IsProp(const Sprite& sprite) const { return _scenery.props.contains(TagOf(sprite)); }
  bool IsOverhead(const Sprite& sprite) const { return _scenery.overheads.contains(TagOf(sprite)); }
  bool IsSeat(const Sprite& sprite) const { return _scenery.seats.contains(TagOf(sprite)); }
  /// Whether a piece of art is furniture that changes how seats relate: what parts a row, a table, a round table, a
  /// boat.
  bool IsFurniture(const Sprite& sprite) const {
    const std::string tag = TagOf(sprite);
    return _scenery.partings.contains(tag) || _scenery.tables.contains(tag) || _scenery.rings.contains(tag) ||
           _scenery.holders.contains(tag);
  }
  /// Whether a piece of art parts a row, as an aisle does: the player must see it between the seats.
  bool IsParting(const Sprite& sprite) const { return _scenery.partings.contains(TagOf(sprite)); }
  /// Whether a cat could sit in or on the prop.
  bool IsRoomy(const Sprite& sprite) const { return _scenery.roomy.contains(TagOf(sprite)); }
  /// Every tag that the picture shows, with its seats.
  const std::map<std::string, std::set<int>>& Tags() const { return _tags; }
  /// What the picture leaves in doubt, such as seats that are neither in one row nor in rows apart, a sentence each.
  const std::vector<std::string>& Doubts() const { return _doubts; }

  /// The pairs of which a relation holds in the picture, or nothing where the picture cannot show it: "beside",
  /// "justLeft", "oneBetween", "sameRow", "inFront", "above", "facing", "furtherBack" and "higher" need rows, and
  /// "nextInRing" and "opposite" a circle; "furtherLeft" and "matching" hold anywhere.
  std::optional<Pairs> Relation(const std::string& name) const;
  /// In words, what a relation says of two seats' cats, for a message: "Bean is further left than Quince".
  static std::string Say(const std::string& relation, const std::string& a, const std::string& b);

  bool IsRing() const { return _ringCentre.has_value(); }
  /// How many rows the picture has; none in a circle.
  int RowCount() const { return static_cast<int>(_rows.size()); }
  /// Each seat's row from the top, and its place in it from the left; -1 in a circle.
  int RowOf(int seat) const { return WhereIs(seat).row; }
  int PlaceInRow(int seat) const { return WhereIs(seat).inRow; }
  /// Whether two seats are in a row and next to each other in it, whether or not something parts them.
  bool RowNeighbours(int a, int b) const;
  /// Whether two seats are next to each other in a row, with nothing that parts the row between them.
  bool Beside(int a, int b) const;
  /// Whether two seats are beside each other in a row, or close to it: across what parts a row, or in the next row up
  /// or down and overlapping across. A clue that says one is not beside the other must not be true only in that sense.
  bool NearlyBeside(int a, int b) const;
  /// Whether two seats are two apart in a row, each beside the seat between them.
  bool OneBetween(int a, int b) const;
  /// Whether a table stands between two seats, one on either side of it.
  bool AcrossATable(int a, int b) const;
  /// Whether two seats are neighbours going round the circle, or halfway round it and straight across.
  bool NextInRing(int a, int b) const;
  bool Opposite(int a, int b) const;
  bool OneColumn(int a, int b) const;
  bool Overlapping(int a, int b) const;
  /// Whether two seats lie so near the line between one column and two that the eye cannot be sure which it is.
  bool ColumnInDoubt(int a, int b) const;
  /// A seat's place in the picture.
  Point At(int seat) const { return SeatOf(seat).position; }

  /// Where a piece of art covers the stage as it is drawn, in world units; nothing for art that the place lacks.
  std::optional<Box> DrawnBox(const Sprite& sprite) const;
  /// The part of a piece of art that shows what it is: all of it, but for a thing overhead, whose cord or pole beyond
  /// its core shows nothing.
  std::optional<Box> ShownBox(const Sprite& sprite) const;
  /// Where a seat's picture is: its seat's art as drawn there, or, with none, the size of seat that the game assumes.
  Box SeatBox(int seat) const;
  /// The seat that a prop stands on, by ID, as the game finds it: the nearest of those whose picture holds the prop's
  /// middle.
  std::optional<int> OwnerOf(const Sprite& prop) const;
  /// Whether a prop stands plainly on one seat, wholly on its picture and clear of every other, or plainly on none,
  /// well clear of them all.
  bool PlainlyPlaced(const Sprite& prop) const;
  /// The seats in the column below a thing overhead, by ID, the nearest first. It hangs over the first.
  std::vector<int> Below(const Sprite& overhead) const;
  /// The seats below a thing overhead that a player might take as under it: those of its column, those near it, and
  /// those under the breadth of its art.
  std::vector<int> MaybeBelow(const Sprite& overhead) const;
  /// The seat, by ID, whose cat sits on a piece of seat art: the nearest, if the art is drawn where it sits.
  std::optional<int> CatOn(const Sprite& seatArt) const;
  /// The tag of the seat art that a seat's cat sits on, or nothing.
  std::optional<std::string> KindOf(int seat) const;
  /// The tags of seat art that stands where no cat sits.
  const std::vector<std::string>& EmptySeats() const { return _emptySeats; }

 private:
  struct Where {
    int row = -1;
    int inRow = -1;   ///< Its place in its row, from the left.
    int inRing = -1;  ///< Its place round the circle.
    double bearing = 0;
  };

  const Seat& SeatOf(int id) const;
  const Where& WhereIs(int id) const { return _places.at(id); }
  /// The seats below a point whose centres lie less than this far across from it, the nearest first.
  std::vector<int> SeatsBelow(Point point, const std::function<double(int)>& across) const;
  /// Whether a player would take a thing overhead as over this seat and no other.
  bool PlainlyUnder(const Sprite& overhead, int seat) const;
  /// How far across two seats' centres may lie and still be in one column.
  double ColumnReach(int a, int b) const;
  bool Parted(const Seat& left, const Seat& right) const;
  void PutOnDrawnRows(const std::function<double(int, int)>& level);
  void CheckHolders();
  void FindKinds();
  void FindRows();
  void FindRing();
  void TagSeats();
  void TagRowsAndEnds();

  Level _level;
  Scenery _scenery;
  Columns _columns;
  std::map<int, Where> _places;
  std::vector<std::vector<int>> _rows;  ///< Each row's seats from the left, by ID.
  std::vector<int> _ring;               ///< The seats round the circle, by ID.
  std::optional<Point> _ringCentre;
  std::map<int, std::string> _kinds;
  std::map<int, Box> _seatBoxes;  ///< Each seat's picture, where it has seat art.
  std::vector<std::string> _emptySeats;
  std::vector<std::string> _doubts;
  std::map<std::string, std::set<int>> _tags;
};

}  // namespace levels
