/*
 * Works out what a viewer can tell from a level's picture: which art each cat sits on, the rows or
 * the circle that the seats form, the relations between them and the tags that each seat earns.
 * The constructor does the finding once, in a fixed order, and the const queries then read what it
 * stored or measure boxes and distances afresh. Heights grow upwards, so a greater y is higher up,
 * while rows are numbered from the top down. Whatever the eye could not settle is not an error
 * here but a sentence added to _doubts.
 */
#include "levels/check/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace levels {
namespace {

// Halfway round a circle, seats must also stand about straight across it.
constexpr double kStraightAcross = std::numbers::pi / 6;
// How far from its centre, in pixels at a scale of 1, a thing overhead keeps but for its cord or pole.
constexpr double kOverheadCore = 120;
// Seats go all the way round a circle when no gap between two is this much wider than an even share of it.
constexpr double kWidestGap = 1.6;

// Relation returns nothing, rather than an empty list, when the picture lacks what a relation
// needs. "beside" has no meaning round a circle, whereas in rows it may simply hold for nobody.
enum class Needs { Anything, Rows, Ring };

/// A relation: what the picture must have for it to mean anything, when it holds, and what it says of two cats.
struct Word {
  const char* name;
  Needs needs;
  // Takes two seat IDs. A plain function pointer will do because the lambdas below capture
  // nothing, which also lets the table be constexpr.
  bool (*holds)(const Sight&, int, int);
  const char* says;  ///< With {0} and {1} for its two cats.
};

// A relation is defined wholly by its entry here: WordFor finds it by name, Relation tests its
// pairs and Say words it. Since rows count from the top, "above" wants the row of a to be one less
// than that of b, and "inFront" one more.
constexpr Word kWords[] = {
    {"furtherLeft", Needs::Anything,
     [](const Sight& s, int a, int b) { return !s.OneColumn(a, b) && s.At(a).x < s.At(b).x; },
     "{0} is further left than {1}"},
    {"matching", Needs::Anything,
     [](const Sight& s, int a, int b) { return s.KindOf(a).has_value() && s.KindOf(a) == s.KindOf(b); },
     "{0}'s seat is of the same kind as {1}'s"},
    {"nextInRing", Needs::Ring, [](const Sight& s, int a, int b) { return s.NextInRing(a, b); },
     "{0} is next to {1} in the circle"},
    {"opposite", Needs::Ring, [](const Sight& s, int a, int b) { return s.Opposite(a, b); },
     "{0} is opposite {1} in the circle"},
    {"beside", Needs::Rows, [](const Sight& s, int a, int b) { return s.Beside(a, b); }, "{0} is beside {1}"},
    {"justLeft", Needs::Rows,
     [](const Sight& s, int a, int b) { return s.Beside(a, b) && s.PlaceInRow(a) < s.PlaceInRow(b); },
     "{0} is just to the left of {1}"},
    {"oneBetween", Needs::Rows, [](const Sight& s, int a, int b) { return s.OneBetween(a, b); },
     "{0} and {1} have one seat between them"},
    {"sameRow", Needs::Rows, [](const Sight& s, int a, int b) { return s.RowOf(a) == s.RowOf(b); },
     "{0} is in the same row as {1}"},
    {"inFront", Needs::Rows,
     [](const Sight& s, int a, int b) { return s.OneColumn(a, b) && s.RowOf(a) == s.RowOf(b) + 1; },
     "{0} is one row down, directly in front of {1}"},
    {"above", Needs::Rows,
     [](const Sight& s, int a, int b) { return s.OneColumn(a, b) && s.RowOf(a) + 1 == s.RowOf(b); },
     "{0} is one row up, directly above {1}"},
    {"facing", Needs::Rows, [](const Sight& s, int a, int b) { return s.OneColumn(a, b) && s.AcrossATable(a, b); },
     "{0} faces {1} across the table"},
    {"furtherBack", Needs::Rows, [](const Sight& s, int a, int b) { return s.RowOf(a) < s.RowOf(b); },
     "{0} is higher up than {1}"},
    {"higher", Needs::Rows, [](const Sight& s, int a, int b) { return s.RowOf(a) < s.RowOf(b); },
     "{0} is higher up than {1}"},
};

// What a piece of art is, by the first word of its name: a boat-for-3 is a boat.
std::string Noun(const Sprite& sprite) {
  // A tag without a hyphen is kept whole, because find then returns npos.
  const std::string tag = TagOf(sprite);
  return tag.substr(0, tag.find('-'));
}

const Word* WordFor(const std::string& relation) {
  const auto word = std::ranges::find(kWords, relation, &Word::name);
  return word == std::end(kWords) ? nullptr : &*word;
}

}  // namespace

Sight::Sight(const Level& level, const Scenery& scenery, Columns columns)
    : _level(level), _scenery(scenery), _columns(std::move(columns)) {
  for (const Seat& seat : _level.seats) _places[seat.id] = {};
  // The order matters. FindKinds stores the boxes of the seat art, which SeatBox hands to the
  // later steps; FindRing decides whether there are rows to find at all; and TagSeats asks Beside,
  // which needs the places in the rows.
  FindKinds();
  FindRing();
  if (!IsRing()) FindRows();
  TagSeats();
}

// Takes each seat to have the standard width at the given scale, where the member of the same name
// measures the boxes of the actual art.
bool Sight::OneColumn(Point a, Point b, double catScale) { return std::abs(a.x - b.x) < kSeatWidth * catScale / 3; }

bool Sight::Overlapping(Point a, Point b, double catScale) { return std::abs(a.x - b.x) < kSeatWidth * catScale; }

bool Sight::OneColumn(int a, int b) const {
  // An entry in _columns overrules the measurement, so that a picture can be read with a doubtful
  // pair taken the other way. Its keys hold the lower ID first, and minmax makes (5, 2) and (2, 5)
  // find the same entry.
  const auto reading = _columns.find(std::minmax(a, b));
  if (reading != _columns.end()) return reading->second;
  return std::abs(At(a).x - At(b).x) < ColumnReach(a, b);
}

bool Sight::Overlapping(int a, int b) const {
  const Box one = SeatBox(a);
  const Box other = SeatBox(b);
  // Only the sides are compared, so seats at quite different heights may overlap. Boxes that
  // merely touch do not.
  return one.left < other.right && other.left < one.right;
}

bool Sight::ColumnInDoubt(int a, int b) const {
  // Measures the distance itself and ignores _columns, so a pair stays in doubt even when a
  // reading has settled it. If kDoubt were 0.2 and the reach 60, the doubtful distances would run
  // from 48 up to, but not including, 72.
  const double across = std::abs(At(a).x - At(b).x);
  return across >= (1 - kDoubt) * ColumnReach(a, b) && across < (1 + kDoubt) * ColumnReach(a, b);
}

double Sight::ColumnReach(int a, int b) const {
  // The wider seat sets the reach: boxes 120 and 180 wide give 60.
  return std::max(SeatBox(a).right - SeatBox(a).left, SeatBox(b).right - SeatBox(b).left) / 3;
}

std::set<int> Sight::SeatsWith(const std::string& tag) const {
  const auto seats = _tags.find(tag);
  return seats == _tags.end() ? std::set<int>() : seats->second;
}

bool Sight::Drawn(const std::string& tag) const {
  return _scenery.seats.contains(tag) || _scenery.props.contains(tag) || _scenery.overheads.contains(tag);
}

// Tells whether a tag can mean something in this picture, not whether a seat bears it. Tags for
// rows, ends and neighbours of props mean nothing round a circle.
bool Sight::Knows(const std::string& tag) const {
  if (Drawn(tag)) return true;
  if (tag.starts_with(kBesidePrefix)) return !IsRing() && _scenery.props.contains(tag.substr(kBesidePrefix.size()));
  return !IsRing() && (_scenery.rows.contains(tag) || tag == _scenery.leftEnd || tag == _scenery.rightEnd);
}

std::optional<Pairs> Sight::Relation(const std::string& name) const {
  const Word* word = WordFor(name);
  if (!word || (word->needs == Needs::Ring && !IsRing()) || (word->needs == Needs::Rows && IsRing())) {
    return std::nullopt;
  }
  Pairs pairs;
  for (const Seat& a : _level.seats) {
    for (const Seat& b : _level.seats) {
      // Both orders of a pair are tested, so a mutual relation lists (1, 2) and (2, 1), while a
      // directed one lists a single order. The sorting below gives equal relations equal lists, so
      // that they can be compared directly.
      if (a.id != b.id && word->holds(*this, a.id, b.id)) pairs.emplace_back(a.id, b.id);
    }
  }
  std::ranges::sort(pairs);
  return pairs;
}

std::string Sight::Say(const std::string& relation, const std::string& a, const std::string& b) {
  const Word* word = WordFor(relation);
  if (!word) return fmt::format("\"{}\" holds for {} and {}", relation, a, b);
  return fmt::format(fmt::runtime(word->says), a, b);
}

bool Sight::RowNeighbours(int a, int b) const {
  // Next to each other in the row, whatever stands between them. Beside adds that nothing parts
  // them, and the difference between the two is what AddAcrossPartingReading widens.
  return !IsRing() && WhereIs(a).row == WhereIs(b).row && std::abs(WhereIs(a).inRow - WhereIs(b).inRow) == 1;
}

bool Sight::OneBetween(int a, int b) const {
  if (RowOf(a) != RowOf(b) || std::abs(PlaceInRow(a) - PlaceInRow(b)) != 2) return false;
  // The places differ by exactly 2, so their sum is even and its half is the seat between: 1 and 3
  // give 2. Both halves must be beside each other, so an aisle on either side of the middle seat
  // breaks the relation.
  const int middle = _rows[RowOf(a)][(PlaceInRow(a) + PlaceInRow(b)) / 2];
  return Beside(a, middle) && Beside(middle, b);
}

bool Sight::AcrossATable(int a, int b) const {
  const Point low = At(a).y < At(b).y ? At(a) : At(b);
  const Point high = At(a).y < At(b).y ? At(b) : At(a);
  // The table's centre must lie strictly between the two heights, and both seats within its
  // breadth. A table whose art has no known size does not count.
  return RowOf(a) != RowOf(b) && std::ranges::any_of(_level.picture, [&](const Sprite& sprite) {
           const std::optional<Box> table = DrawnBox(sprite);
           return _scenery.tables.contains(TagOf(sprite)) && table && low.y < sprite.position.y &&
                  sprite.position.y < high.y && table->left < low.x && low.x < table->right && table->left < high.x &&
                  high.x < table->right;
         });
}

bool Sight::NextInRing(int a, int b) const {
  const int size = static_cast<int>(_ring.size());
  const int apart = std::abs(WhereIs(a).inRing - WhereIs(b).inRing);
  // The second case closes the circle: of six seats, places 0 and 5 are 5 apart and still
  // neighbours. Two seats alone are not next to each other, since they can only be opposite.
  return IsRing() && size > 2 && (apart == 1 || apart == size - 1);
}

bool Sight::Opposite(int a, int b) const {
  const int apart = std::abs(WhereIs(a).inRing - WhereIs(b).inRing);
  const double turn = std::abs(WhereIs(a).bearing - WhereIs(b).bearing);
  // Halfway round in number needs an even count, so among five seats nobody is opposite. The
  // bearings must also differ by half a turn, give or take less than 30 degrees. No wrapping is
  // needed, since a difference and its complement to a full turn lie equally far from half a turn.
  return IsRing() && apart * 2 == static_cast<int>(_ring.size()) && std::abs(turn - std::numbers::pi) < kStraightAcross;
}

bool Sight::NearlyBeside(int a, int b) const {
  // Wider than Beside in two ways: it lets a parting stand between the seats, and it takes in
  // seats of neighbouring rows whose boxes overlap across.
  return RowNeighbours(a, b) || (!IsRing() && std::abs(WhereIs(a).row - WhereIs(b).row) == 1 && Overlapping(a, b));
}

std::optional<Box> Sight::DrawnBox(const Sprite& sprite) const {
  const auto half = _scenery.halfSizes.find(TagOf(sprite));
  if (half == _scenery.halfSizes.end()) return std::nullopt;
  // A negative scale counts as zero and shrinks the box to a point. Art whose size the scenery
  // does not know has no box at all, and callers must allow for that.
  const double scale = std::max(0.0, sprite.scale) / kPixelsPerUnit;
  return Box::Around(sprite.position, {half->second.x * scale, half->second.y * scale});
}

std::optional<Box> Sight::ShownBox(const Sprite& sprite) const {
  const std::optional<Box> box = DrawnBox(sprite);
  if (!box || !IsOverhead(sprite)) return box;
  // Cuts the box down to a square core round the piece's position, so that a long cord or pole
  // does not count as the thing itself. A side already nearer than the core's edge stays where it
  // is.
  const double core = kOverheadCore * std::max(0.0, sprite.scale) / kPixelsPerUnit;
  return Box{std::max(box->left, sprite.position.x - core), std::min(box->right, sprite.position.x + core),
             std::max(box->bottom, sprite.position.y - core), std::min(box->top, sprite.position.y + core)};
}

Box Sight::SeatBox(int seat) const {
  // The box of the art under the cat, if FindKinds matched one; otherwise a box of standard size
  // round the cat's position.
  const auto drawn = _seatBoxes.find(seat);
  if (drawn != _seatBoxes.end()) return drawn->second;
  return Box::Around(At(seat), {kSeatWidth * _level.catScale / 2, kSeatHeight * _level.catScale / 2});
}

std::optional<int> Sight::OwnerOf(const Sprite& prop) const {
  std::optional<int> owner;
  for (const Seat& seat : _level.seats) {
    if (!SeatBox(seat.id).Holds(prop.position)) continue;
    // Where boxes overlap, the seat nearest to the prop has it. At equal distance the earlier seat
    // in the level keeps it, as the comparison is strict. A prop outside every box has no owner.
    if (!owner || Distance(seat.position, prop.position) < Distance(At(*owner), prop.position)) owner = seat.id;
  }
  return owner;
}

bool Sight::PlainlyPlaced(const Sprite& prop) const {
  const std::optional<Box> drawn = DrawnBox(prop);
  if (!drawn) return false;
  const std::optional<int> owner = OwnerOf(prop);
  if (owner) {
    // A prop that somebody has must lie wholly within that seat's box, and its centre in no other
    // seat's box.
    return SeatBox(*owner).Contains(*drawn) && std::ranges::none_of(_level.seats, [&](const Seat& seat) {
             return seat.id != *owner && SeatBox(seat.id).Holds(prop.position);
           });
  }
  // Clear of them all by half its own size, so that no seat could seem to reach it.
  const Box reach = drawn->Grown(std::min(drawn->right - drawn->left, drawn->top - drawn->bottom) / 2);
  return std::ranges::none_of(_level.seats, [&](const Seat& seat) { return SeatBox(seat.id).Overlaps(reach); });
}

// Lists the seats lower than the point, highest first, so that the front of the list is the one
// right under it. `across` says for each seat how far sideways it may lie.
std::vector<int> Sight::SeatsBelow(Point point, const std::function<double(int)>& across) const {
  std::vector<const Seat*> below;
  for (const Seat& seat : _level.seats) {
    if (std::abs(seat.position.x - point.x) < across(seat.id) && seat.position.y < point.y) below.push_back(&seat);
  }
  std::ranges::sort(below, std::greater(), [](const Seat* seat) { return seat->position.y; });
  std::vector<int> ids;
  for (const Seat* seat : below) ids.push_back(seat->id);
  return ids;
}

std::vector<int> Sight::Below(const Sprite& overhead) const {
  return SeatsBelow(overhead.position, [&](int seat) { return (SeatBox(seat).right - SeatBox(seat).left) / 3; });
}

bool Sight::PlainlyUnder(const Sprite& overhead, int seat) const {
  const Box box = SeatBox(seat);
  // Plainly in its column, and no other seat that might be taken as under it as high up, or nearly.
  const double lower = At(seat).y - (1 + kDoubt) * (box.top - box.bottom) / 3;
  return std::abs(At(seat).x - overhead.position.x) < (1 - kDoubt) * (box.right - box.left) / 3 &&
         std::ranges::none_of(MaybeBelow(overhead), [&](int other) { return other != seat && At(other).y > lower; });
}

std::vector<int> Sight::MaybeBelow(const Sprite& overhead) const {
  const std::optional<Box> drawn = DrawnBox(overhead);
  const double halfWidth = drawn ? (drawn->right - drawn->left) / 2 : 0;
  return SeatsBelow(overhead.position, [&](int seat) {
    // Reaches as far as the art's own half width or the widened column, whichever is more, so a
    // broad piece may seem to cover seats outside the column that Below uses.
    return std::max(halfWidth, (1 + kDoubt) * (SeatBox(seat).right - SeatBox(seat).left) / 3);
  });
}

std::optional<std::string> Sight::KindOf(int seat) const {
  const auto kind = _kinds.find(seat);
  return kind == _kinds.end() ? std::nullopt : std::optional(kind->second);
}

const Seat& Sight::SeatOf(int id) const {
  const Seat* seat = _level.Find(id);
  if (!seat) throw std::runtime_error(fmt::format("no seat has the ID {}", id));
  return *seat;
}

bool Sight::Parted(const Seat& left, const Seat& right) const {
  // Expects the seats from left to right; the other way round, nothing could lie between them.
  // Testing the height of the left seat alone is enough for two seats of one row, which is how
  // Beside calls it.
  return std::ranges::any_of(_level.picture, [&](const Sprite& sprite) {
    const std::optional<Box> parting = DrawnBox(sprite);
    return _scenery.partings.contains(TagOf(sprite)) && parting && left.position.x < sprite.position.x &&
           sprite.position.x < right.position.x && parting->bottom < left.position.y && left.position.y < parting->top;
  });
}

bool Sight::Beside(int a, int b) const {
  if (!RowNeighbours(a, b)) return false;
  const bool aFirst = WhereIs(a).inRow < WhereIs(b).inRow;
  return !Parted(SeatOf(aFirst ? a : b), SeatOf(aFirst ? b : a));
}

void Sight::FindRows() {
  std::vector<const Seat*> seats;
  for (const Seat& seat : _level.seats) seats.push_back(&seat);
  std::ranges::sort(seats, std::greater(), [](const Seat* seat) { return seat->position.y; });
  // How far up or down two seats may lie and still be in one row.
  const auto level = [&](int a, int b) {
    return std::max(SeatBox(a).top - SeatBox(a).bottom, SeatBox(b).top - SeatBox(b).bottom) / 3;
  };
  for (size_t i = 0; i < seats.size(); ++i) {
    // A new row starts where the drop from the seat before is at least a third of the taller box.
    // With a line of 30, the heights 200, 190 and 150 make two rows, the third seat being alone in
    // the second.
    if (i == 0 || seats[i - 1]->position.y - seats[i]->position.y >= level(seats[i - 1]->id, seats[i]->id)) {
      _rows.emplace_back();
    }
    _rows.back().push_back(seats[i]->id);
  }
  // Seats that climb by steps too small to part them, or that lie near the line between one row and two, are no row
  // that the eye can be sure of.
  std::set<std::pair<const Seat*, const Seat*>> unsure;
  for (size_t low = 0; low < seats.size(); ++low) {
    for (size_t high = 0; high < low; ++high) {
      const double rise = seats[high]->position.y - seats[low]->position.y;
      const double line = level(seats[high]->id, seats[low]->id);
      const bool sameRow = std::ranges::any_of(_rows, [&](const std::vector<int>& row) {
        return std::ranges::count(row, seats[high]->id) && std::ranges::count(row, seats[low]->id);
      });
      // The first case catches a creeping row: with a line of 30, heights 200, 180 and 160 were
      // joined step by step, yet the first and last are 40 apart. The second catches a rise that
      // is close to the line on either side.
      if ((sameRow && rise >= line) || (rise >= (1 - kDoubt) * line && rise < (1 + kDoubt) * line)) {
        unsure.emplace(seats[low], seats[high]);
      }
    }
  }
  for (const auto& [lowest, highest] : unsure) {
    _doubts.push_back(fmt::format("{} and {} are neither in one row nor in rows apart", lowest->name, highest->name));
  }
  // Must come before the numbering below, because it can join rows and leave empty ones among
  // them.
  if (!_scenery.drawnRows.empty()) PutOnDrawnRows(level);
  CheckHolders();
  for (size_t row = 0; row < _rows.size(); ++row) {
    // The numbers stored here are also the indices into _rows, which OneBetween relies on to look
    // up the seat in the middle.
    std::ranges::sort(_rows[row], {}, [&](int id) { return SeatOf(id).position.x; });
    for (size_t place = 0; place < _rows[row].size(); ++place) {
      _places[_rows[row][place]].row = static_cast<int>(row);
      _places[_rows[row][place]].inRow = static_cast<int>(place);
    }
  }
}

// Where the backdrop draws the rows, as shelves or floors, each row of seats is one of them, named as it is: seats on
// the top and middle floors are not on the ground floor, and a floor between them is one floor.
void Sight::PutOnDrawnRows(const std::function<double(int, int)>& level) {
  // One slot for each drawn row, left empty where nobody sits, so that seats two floors apart are
  // not taken for neighbours in height. The scenery must list the drawn rows from the top down, as
  // row 0 is the top one elsewhere.
  std::vector<std::vector<int>> drawn(_scenery.drawnRows.size());
  for (const std::vector<int>& row : _rows) {
    // One seat stands for the whole row: the first, which is the highest, since the rows are not
    // sorted from left to right yet.
    const Seat& first = SeatOf(row.front());
    const auto nearest = std::ranges::min_element(_scenery.drawnRows, {},
                                                  [&](double height) { return std::abs(height - first.position.y); });
    const size_t index = nearest - _scenery.drawnRows.begin();
    if (std::abs(*nearest - first.position.y) >= level(first.id, first.id)) {
      _doubts.push_back(fmt::format("{} sits on none of the rows that the picture draws", first.name));
    } else if (!drawn[index].empty()) {
      _doubts.push_back(
          fmt::format("{} and {} sit on one drawn row, but not level", SeatOf(drawn[index].front()).name, first.name));
    }
    // The seats join the nearest drawn row even when that is in doubt, so that each of them still
    // gets a place.
    drawn[index].insert(drawn[index].end(), row.begin(), row.end());
  }
  _rows = std::move(drawn);
}

// A boat holds one row, and a row sits in one boat.
void Sight::CheckHolders() {
  std::vector<const Sprite*> holders;
  for (const Sprite& sprite : _level.picture) {
    if (_scenery.holders.contains(TagOf(sprite)) && DrawnBox(sprite)) holders.push_back(&sprite);
  }
  // Without such art in the picture there is nothing to check.
  if (holders.empty()) return;
  std::map<const Sprite*, std::set<size_t>> rowsIn;
  for (size_t row = 0; row < _rows.size(); ++row) {
    std::set<const Sprite*> in;
    for (const int id : _rows[row]) {
      const auto holding = std::ranges::count_if(holders, [&](const Sprite* h) { return DrawnBox(*h)->Holds(At(id)); });
      const auto holder = std::ranges::find_if(holders, [&](const Sprite* h) { return DrawnBox(*h)->Holds(At(id)); });
      // Only a seat in exactly one holder counts for the checks that follow; any other is reported
      // here and left out.
      if (holding != 1) {
        _doubts.push_back(fmt::format("{} sits in {} {}", SeatOf(id).name, holding == 0 ? "no" : "more than one",
                                      Noun(*holders.front())));
        continue;
      }
      in.insert(*holder);
      rowsIn[*holder].insert(row);
    }
    if (in.size() > 1) {
      _doubts.push_back(fmt::format("the seats of {}'s row sit in {} apart", SeatOf(_rows[row].front()).name,
                                    Noun(**in.begin()) + "s"));
    }
  }
  for (const Sprite* holder : holders) {
    // A holder gets an entry in rowsIn only when a seat is found in it, so a missing entry means
    // that it is empty.
    if (!rowsIn.contains(holder)) _doubts.push_back(fmt::format("{} holds no seat", Piece(*holder)));
  }
  for (const auto& [holder, rows] : rowsIn) {
    if (rows.size() > 1) {
      _doubts.push_back(fmt::format("{} holds seats of {} rows", Piece(*holder), rows.size()));
    }
  }
}

void Sight::FindRing() {
  const auto table =
      std::ranges::find_if(_level.picture, [&](const Sprite& s) { return _scenery.rings.contains(TagOf(s)); });
  // Leaves _ring empty and the centre unset, so the seats are then looked at as rows.
  if (table == _level.picture.end()) return;
  _ringCentre = table->position;
  if (std::ranges::count_if(_level.picture, [&](const Sprite& s) { return _scenery.rings.contains(TagOf(s)); }) > 1) {
    _doubts.push_back(fmt::format("the picture has more than one {}, and a circle goes round one", TagOf(*table)));
  }
  for (const Seat& seat : _level.seats) {
    if (DrawnBox(*table) && DrawnBox(*table)->Holds(seat.position)) {
      _doubts.push_back(fmt::format("{} sits on the {}, not round it", seat.name, TagOf(*table)));
    }
  }
  for (const Seat& seat : _level.seats) _ring.push_back(seat.id);
  // Clockwise from straight up, as the eye goes round.
  const auto bearing = [&](int id) {
    const Point at = SeatOf(id).position;
    // With x given first, atan2 is 0 straight up, a quarter turn to the right and minus a quarter
    // turn to the left. Sorted, the seats thus start from straight down and go clockwise by way of
    // the left.
    return std::atan2(at.x - _ringCentre->x, at.y - _ringCentre->y);
  };
  std::ranges::sort(_ring, {}, bearing);
  for (size_t place = 0; place < _ring.size(); ++place) {
    _places[_ring[place]].inRing = static_cast<int>(place);
    _places[_ring[place]].bearing = bearing(_ring[place]);
  }
  // Seats that leave a wide gap, as in a horseshoe, are no circle: its tips would be next to each other.
  const size_t size = _ring.size();
  for (size_t place = 0; size > 2 && place < size; ++place) {
    const int from = _ring[place];
    const int to = _ring[(place + 1) % size];
    // Adding two full turns keeps the value positive for fmod, which matters where the last seat
    // meets the first: from 170 to -170 degrees is -340, plus 720 is 380, and that leaves a gap of
    // 20.
    const double gap =
        std::fmod(WhereIs(to).bearing - WhereIs(from).bearing + 4 * std::numbers::pi, 2 * std::numbers::pi);
    // For six seats an even share is 60 degrees, so a gap of 96 or more is too wide.
    if (gap >= kWidestGap * 2 * std::numbers::pi / static_cast<double>(size)) {
      _doubts.push_back(
          fmt::format("the seats do not go all the way round the {}: there is a wide gap between {} and {}",
                      TagOf(*table), SeatOf(from).name, SeatOf(to).name));
    }
  }
}

std::optional<int> Sight::CatOn(const Sprite& seatArt) const {
  // The art is a seat's where its cat sits on it.
  const auto distance = [&](const Seat& seat) { return Distance(seat.position, seatArt.position); };
  const auto nearest = std::ranges::min_element(_level.seats, {}, distance);
  // The test for the end comes first, since a level without seats has no nearest one to measure.
  if (nearest == _level.seats.end() || distance(*nearest) >= kSeatWidth * _level.catScale / 3) return std::nullopt;
  return nearest->id;
}

void Sight::FindKinds() {
  for (const Sprite& sprite : _level.picture) {
    const std::string tag = TagOf(sprite);
    const std::optional<Box> drawn = DrawnBox(sprite);
    if (!_scenery.seats.contains(tag) || !drawn) continue;
    const std::optional<int> seat = CatOn(sprite);
    // The first piece of art in the picture that matches a seat keeps it. A second piece on the
    // same seat, or one with no cat near enough, is listed as an empty seat.
    if (!seat || _kinds.contains(*seat)) {
      _emptySeats.push_back(tag);
      continue;
    }
    _kinds[*seat] = tag;
    _seatBoxes[*seat] = *drawn;
  }
}

void Sight::TagSeats() {
  for (const auto& [seat, kind] : _kinds) _tags[kind].insert(seat);
  for (const Sprite& sprite : _level.picture) {
    const std::string tag = TagOf(sprite);
    if (_scenery.overheads.contains(tag)) {
      const std::vector<int> below = Below(sprite);
      if (!below.empty()) {
        // Only the highest seat below earns the tag. If others might be taken for it, the tag
        // stays and a doubt is noted besides.
        _tags[tag].insert(below.front());
        if (!PlainlyUnder(sprite, below.front())) {
          _doubts.push_back(fmt::format("which seat is right under the {} is in doubt", tag));
        }
      }
    }
    if (!_scenery.props.contains(tag) || _level.seats.empty()) continue;
    const std::optional<int> owner = OwnerOf(sprite);
    if (!owner) continue;
    _tags[tag].insert(*owner);
    for (const Seat& seat : _level.seats) {
      // Seats beside the owner get a tag of their own, the prefix and then the prop. Round a
      // circle Beside never holds, so none are given.
      if (seat.id != *owner && Beside(*owner, seat.id)) _tags[std::string(kBesidePrefix) + tag].insert(seat.id);
    }
  }
  if (!IsRing()) TagRowsAndEnds();
}

void Sight::TagRowsAndEnds() {
  const int last = RowCount() - 1;
  // Beside a table, the rows are named by it: the one above it and the one below it.
  const auto table =
      std::ranges::find_if(_level.picture, [&](const Sprite& s) { return _scenery.tables.contains(TagOf(s)); });
  if (std::ranges::count_if(_level.picture, [&](const Sprite& s) { return _scenery.tables.contains(TagOf(s)); }) > 1) {
    _doubts.push_back(fmt::format("the picture has more than one {}, and its rows are named by one", TagOf(*table)));
  }
  const auto rowsAbove = [&](double height) {
    // Rows may be empty after PutOnDrawnRows, so they are skipped before their first seat is asked
    // for its height.
    return std::ranges::count_if(
        _rows, [&](const std::vector<int>& row) { return !row.empty() && At(row.front()).y > height; });
  };
  for (const auto& [tag, place] : _scenery.rows) {
    // One row is the bottom one; the middle one is that of three.
    int row = place == RowPlace::Top ? (last > 0 ? 0 : -1) : place == RowPlace::Bottom ? last : (last == 2 ? 1 : -1);
    if (table != _level.picture.end() && row >= 0) {
      const auto above = rowsAbove(table->position.y);
      // With a table, "top" needs exactly one row above it and "bottom" exactly one below, and no
      // row is called the middle. Two rows above and one below leave only the bottom one named.
      if (place == RowPlace::Middle || (place == RowPlace::Top ? above != 1 : RowCount() - above != 1)) row = -1;
    }
    if (row >= 0) _tags[tag].insert(_rows[row].begin(), _rows[row].end());
  }
  for (const std::vector<int>& row : _rows) {
    if (row.empty()) continue;
    // Seats with nothing between them but a stretch of floor wider than a seat are not plainly side by side.
    for (size_t place = 1; place < row.size(); ++place) {
      const Box left = SeatBox(row[place - 1]);
      const Box right = SeatBox(row[place]);
      // Compares the gap with the width of the right-hand seat: a left box ending at 100 and a
      // right one from 260 to 360 leave 160 against 100, which is in doubt.
      if (Beside(row[place - 1], row[place]) && right.left - left.right > right.right - right.left) {
        _doubts.push_back(fmt::format("{} and {} stand so far apart in their row that they may not look side by side",
                                      SeatOf(row[place - 1]).name, SeatOf(row[place]).name));
      }
    }
    // Where an aisle or a gap parts a row, each part looks as if it had ends of its own.
    const bool parted = std::ranges::adjacent_find(row, [&](int a, int b) { return !Beside(a, b); }) != row.end();
    if (parted) continue;
    // A row of one seat is never parted, so its seat gets both end tags.
    if (!_scenery.leftEnd.empty()) _tags[_scenery.leftEnd].insert(row.front());
    if (!_scenery.rightEnd.empty()) _tags[_scenery.rightEnd].insert(row.back());
  }
}

// The part of the art's name after its last slash. Without a slash rfind returns npos, and adding
// 1 wraps it to 0, which keeps the whole name.
std::string TagOf(const Sprite& sprite) { return sprite.art.substr(sprite.art.rfind('/') + 1); }

std::string Piece(const Sprite& sprite) {
  return fmt::format("the {} at [{}, {}]", TagOf(sprite), Rounded(sprite.position.x), Rounded(sprite.position.y));
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace levels
