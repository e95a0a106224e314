#include "levels/check/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace levels {
namespace {

// Halfway round a circle, seats must also stand about straight across it.
constexpr double kStraightAcross = std::numbers::pi / 6;

enum class Needs { Anything, Rows, Ring };

/// A relation: what the picture must have for it to mean anything, when it holds, and what it says of two cats.
struct Word {
  const char* name;
  Needs needs;
  bool (*holds)(const Sight&, int, int);
  const char* says;  ///< With {0} and {1} for its two cats.
};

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

const Word* WordFor(const std::string& relation) {
  const auto word = std::ranges::find(kWords, relation, &Word::name);
  return word == std::end(kWords) ? nullptr : &*word;
}

}  // namespace

Sight::Sight(const Level& level, const Scenery& scenery) : _level(level), _scenery(scenery) {
  for (const Seat& seat : _level.seats) _places[seat.id] = {};
  FindRing();
  if (!IsRing()) FindRows();
  TagSeats();
}

bool Sight::OneColumn(Point a, Point b, double catScale) { return std::abs(a.x - b.x) < kSeatWidth * catScale / 3; }

bool Sight::Overlapping(Point a, Point b, double catScale) { return std::abs(a.x - b.x) < kSeatWidth * catScale; }

bool Sight::OneColumn(int a, int b) const { return OneColumn(SeatOf(a).position, SeatOf(b).position, _level.catScale); }

bool Sight::Overlapping(int a, int b) const {
  return Overlapping(SeatOf(a).position, SeatOf(b).position, _level.catScale);
}

std::set<int> Sight::SeatsWith(const std::string& tag) const {
  const auto seats = _tags.find(tag);
  return seats == _tags.end() ? std::set<int>() : seats->second;
}

bool Sight::Drawn(const std::string& tag) const {
  return _scenery.seats.contains(tag) || _scenery.props.contains(tag) || _scenery.overheads.contains(tag);
}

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
  return !IsRing() && WhereIs(a).row == WhereIs(b).row && std::abs(WhereIs(a).inRow - WhereIs(b).inRow) == 1;
}

bool Sight::OneBetween(int a, int b) const {
  if (RowOf(a) != RowOf(b) || std::abs(PlaceInRow(a) - PlaceInRow(b)) != 2) return false;
  const int middle = _rows[RowOf(a)][(PlaceInRow(a) + PlaceInRow(b)) / 2];
  return Beside(a, middle) && Beside(middle, b);
}

bool Sight::AcrossATable(int a, int b) const {
  const Point low = At(a).y < At(b).y ? At(a) : At(b);
  const Point high = At(a).y < At(b).y ? At(b) : At(a);
  return RowOf(a) != RowOf(b) && std::ranges::any_of(_level.picture, [&](const Sprite& sprite) {
           const auto table = _scenery.tables.find(TagOf(sprite));
           if (table == _scenery.tables.end()) return false;
           const double halfWidth = table->second * sprite.scale / kPixelsPerUnit;
           return low.y < sprite.position.y && sprite.position.y < high.y &&
                  std::abs(sprite.position.x - low.x) < halfWidth && std::abs(sprite.position.x - high.x) < halfWidth;
         });
}

bool Sight::NextInRing(int a, int b) const {
  const int size = static_cast<int>(_ring.size());
  const int apart = std::abs(WhereIs(a).inRing - WhereIs(b).inRing);
  return IsRing() && size > 2 && (apart == 1 || apart == size - 1);
}

bool Sight::Opposite(int a, int b) const {
  const int apart = std::abs(WhereIs(a).inRing - WhereIs(b).inRing);
  const double turn = std::abs(WhereIs(a).bearing - WhereIs(b).bearing);
  return IsRing() && apart * 2 == static_cast<int>(_ring.size()) && std::abs(turn - std::numbers::pi) < kStraightAcross;
}

bool Sight::NearlyBeside(int a, int b) const {
  return RowNeighbours(a, b) || (!IsRing() && std::abs(WhereIs(a).row - WhereIs(b).row) == 1 && Overlapping(a, b));
}

std::optional<int> Sight::OwnerOf(const Sprite& prop) const {
  const auto distance = [&](const Seat& seat) { return Distance(seat.position, prop.position); };
  if (_level.seats.empty()) return std::nullopt;
  const Seat& nearest = *std::ranges::min_element(_level.seats, {}, distance);
  const bool within = std::abs(nearest.position.x - prop.position.x) < kSeatWidth * _level.catScale / 2 &&
                      std::abs(nearest.position.y - prop.position.y) < kSeatHeight * _level.catScale / 2;
  return within ? std::optional(nearest.id) : std::nullopt;
}

std::vector<int> Sight::Below(const Sprite& overhead) const {
  std::vector<const Seat*> below;
  for (const Seat& seat : _level.seats) {
    if (OneColumn(seat.position, overhead.position, _level.catScale) && seat.position.y < overhead.position.y) {
      below.push_back(&seat);
    }
  }
  std::ranges::sort(below, std::greater(), [](const Seat* seat) { return seat->position.y; });
  std::vector<int> ids;
  for (const Seat* seat : below) ids.push_back(seat->id);
  return ids;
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
  return std::ranges::any_of(_level.picture, [&](const Sprite& sprite) {
    const auto parting = _scenery.partings.find(TagOf(sprite));
    if (parting == _scenery.partings.end()) return false;
    const double halfHeight = parting->second * sprite.scale / kPixelsPerUnit;
    return left.position.x < sprite.position.x && sprite.position.x < right.position.x &&
           std::abs(sprite.position.y - left.position.y) < halfHeight;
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
  const double level = kSeatHeight * _level.catScale / 3;
  for (size_t i = 0; i < seats.size(); ++i) {
    if (i == 0 || seats[i - 1]->position.y - seats[i]->position.y >= level) _rows.emplace_back();
    _rows.back().push_back(seats[i]->id);
  }
  for (size_t row = 0; row < _rows.size(); ++row) {
    std::ranges::sort(_rows[row], {}, [&](int id) { return SeatOf(id).position.x; });
    const auto [lowest, highest] = std::ranges::minmax(_rows[row], {}, [&](int id) { return SeatOf(id).position.y; });
    // Seats that climb by steps too small to part them are no row that the eye can be sure of.
    if (SeatOf(highest).position.y - SeatOf(lowest).position.y >= level) {
      _doubts.push_back(
          fmt::format("{} and {} are neither in one row nor in rows apart", SeatOf(lowest).name, SeatOf(highest).name));
    }
    for (size_t place = 0; place < _rows[row].size(); ++place) {
      _places[_rows[row][place]].row = static_cast<int>(row);
      _places[_rows[row][place]].inRow = static_cast<int>(place);
    }
  }
}

void Sight::FindRing() {
  const auto table =
      std::ranges::find_if(_level.picture, [&](const Sprite& s) { return _scenery.rings.contains(TagOf(s)); });
  if (table == _level.picture.end()) return;
  _ringCentre = table->position;
  for (const Seat& seat : _level.seats) _ring.push_back(seat.id);
  // Clockwise from straight up, as the eye goes round.
  const auto bearing = [&](int id) {
    const Point at = SeatOf(id).position;
    return std::atan2(at.x - _ringCentre->x, at.y - _ringCentre->y);
  };
  std::ranges::sort(_ring, {}, bearing);
  for (size_t place = 0; place < _ring.size(); ++place) {
    _places[_ring[place]].inRing = static_cast<int>(place);
    _places[_ring[place]].bearing = bearing(_ring[place]);
  }
}

void Sight::TagSeats() {
  for (const Sprite& sprite : _level.picture) {
    const std::string tag = TagOf(sprite);
    if (!_scenery.seats.contains(tag)) continue;
    const auto distance = [&](const Seat& seat) { return Distance(seat.position, sprite.position); };
    const auto nearest = std::ranges::min_element(_level.seats, {}, distance);
    const Seat* seat = nearest == _level.seats.end() ? nullptr : &*nearest;
    if (!seat || distance(*seat) >= kSeatWidth * _level.catScale / 3 || _kinds.contains(seat->id)) {
      _emptySeats.push_back(tag);
      continue;
    }
    _kinds[seat->id] = tag;
    _tags[tag].insert(seat->id);
  }
  for (const Sprite& sprite : _level.picture) {
    const std::string tag = TagOf(sprite);
    if (_scenery.overheads.contains(tag)) {
      const std::vector<int> below = Below(sprite);
      if (!below.empty()) _tags[tag].insert(below.front());
    }
    if (!_scenery.props.contains(tag) || _level.seats.empty()) continue;
    const std::optional<int> owner = OwnerOf(sprite);
    if (!owner) continue;
    _tags[tag].insert(*owner);
    for (const Seat& seat : _level.seats) {
      if (seat.id != *owner && Beside(*owner, seat.id)) _tags[std::string(kBesidePrefix) + tag].insert(seat.id);
    }
  }
  if (!IsRing()) TagRowsAndEnds();
}

void Sight::TagRowsAndEnds() {
  const int last = RowCount() - 1;
  for (const auto& [tag, place] : _scenery.rows) {
    // One row is the bottom one; the middle one is that of three.
    const int row = place == RowPlace::Top      ? (last > 0 ? 0 : -1)
                    : place == RowPlace::Bottom ? last
                                                : (last == 2 ? 1 : -1);
    if (row >= 0) _tags[tag].insert(_rows[row].begin(), _rows[row].end());
  }
  for (const std::vector<int>& row : _rows) {
    // Where an aisle or a gap parts a row, each part looks as if it had ends of its own.
    const bool parted = std::ranges::adjacent_find(row, [&](int a, int b) { return !Beside(a, b); }) != row.end();
    if (parted) continue;
    if (!_scenery.leftEnd.empty()) _tags[_scenery.leftEnd].insert(row.front());
    if (!_scenery.rightEnd.empty()) _tags[_scenery.rightEnd].insert(row.back());
  }
}

std::string TagOf(const Sprite& sprite) { return sprite.art.substr(sprite.art.rfind('/') + 1); }

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace levels
