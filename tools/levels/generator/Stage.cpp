#include "levels/generator/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace levels {
namespace {

// In pixels. Those of seats and props are at a cat scale of 1.
constexpr Point kStageMiddle{540, 490};
constexpr double kCatTop = 135;
// A prop stands in front of its seat, to one side of the middle, drawn over the cat as if the cat held it: well inside
// the seat's picture, so that it is never near the gap to the next.
constexpr Point kPropCorners[] = {{-42, 58}, {42, 58}};
constexpr Point kPropHalfSize{65, 75};
// How much nearer its own seat than any other a prop must stand, beyond what leaves the player a doubt.
constexpr double kPropMargin = 1.2;
constexpr double kOverheadHalfHeight = 118;
constexpr double kOverheadsFitScale = 0.78;
constexpr int kLowestSeatUnderAnOverhead = 500;
constexpr int kColumnHalfWidth = 190;

Point ToWorld(double x, double y) {
  return {(x - kStageMiddle.x) / kPixelsPerUnit, (kStageMiddle.y - y) / kPixelsPerUnit};
}

bool RoughlyInColumn(const Spot& a, const Spot& b) { return std::abs(a.x - b.x) < kColumnHalfWidth; }

double SeatWidth(double catScale) { return kSeatWidth * kPixelsPerUnit * catScale; }

}  // namespace

Stage::Stage(const Material& material, const Outline& outline, Dice& dice)
    : _layout(&material.layouts.at(outline.layout)),
      _draft{.place = outline.place, .hard = outline.hard, .catScale = _layout->catScale} {
  const Place& place = material.places.at(outline.place);
  const Arrangement& arrangement = material.arrangements.at(_layout->arrangement);

  const std::vector<int> order = dice.Order(Size());
  for (int seat = 0; seat < Size(); ++seat) {
    const Spot& spot = _layout->spots[seat];
    _draft.seats.push_back({.id = seat, .position = ToWorld(spot.x, spot.y), .given = order[seat] < outline.given});
  }

  Draw("backdrop", kStageMiddle.x, kStageMiddle.y, 1);
  for (const Sprite& piece : _layout->furniture) Draw(piece.art, piece.position.x, piece.position.y, piece.scale);
  HangOverheads(place, dice);
  SetOutSeats(place, dice);
  HandOutProps(place, dice);
  MarkRows(arrangement);
  for (const std::string& relation : arrangement.relations) Relate(relation);
  TagNeighboursOfProps();
  _readings = LooseReadings(_draft, SceneryOf(place));
}

const Stage::Mark* Stage::Find(const std::string& tag) const {
  const auto mark = std::ranges::find_if(_marks, [&](const Mark& each) { return each.landmark->tag == tag; });
  return mark == _marks.end() ? nullptr : &*mark;
}

bool Stage::NearlyTrue(const Rule& rule) const {
  if (rule.op == Rule::Op::At) return Has(Find(rule.name)->nearMisses, rule.cats[0]);
  if (rule.name != "beside") return false;
  const Spot& a = _layout->spots[rule.cats[0]];
  const Spot& b = _layout->spots[rule.cats[1]];
  const bool acrossAGap = a.row == b.row && std::abs(rule.cats[0] - rule.cats[1]) == 1;
  return acrossAGap || (std::abs(a.row - b.row) == 1 && RoughlyInColumn(a, b));
}

template <class Test>
Mask Stage::SeatsWhere(Test test) const {
  Mask seats = 0;
  for (int seat = 0; seat < Size(); ++seat) {
    if (test(_layout->spots[seat])) seats |= Bit(seat);
  }
  return seats;
}

void Stage::Draw(const std::string& art, double x, double y, double scale, bool front) {
  _draft.picture.push_back({"Art/Places/" + _draft.place + "/" + art, ToWorld(x, y), scale, front});
}

void Stage::AddMark(const Landmark& landmark, Mask seats, Mask nearMisses) {
  _marks.push_back({&landmark, seats, nearMisses & ~seats});
  for (Seat& seat : _draft.seats) {
    if (Has(seats, seat.id)) seat.tags.push_back(landmark.tag);
  }
}

void Stage::HangOverheads(const Place& place, Dice& dice) {
  const double scale = _layout->catScale / kOverheadsFitScale;
  const auto inColumn = [&](const Spot& a, const Spot& b) {
    return std::abs(a.x - b.x) < SeatWidth(_layout->catScale) / 2;
  };
  std::vector<int> unhung = dice.Order(place.overheads.size());
  // Over a seat that stands alone in its column, nobody wonders which seat is under it; elsewhere the clues must allow
  // for that doubt.
  std::vector<int> seats = dice.Order(Size());
  std::stable_partition(seats.begin(), seats.end(), [&](int seat) {
    const Spot& spot = _layout->spots[seat];
    return Count(SeatsWhere([&](const Spot& other) { return inColumn(other, spot); })) == 1;
  });
  for (const int seat : seats) {
    const Spot& spot = _layout->spots[seat];
    const Mask above = SeatsWhere([&](const Spot& other) { return other.y < spot.y && RoughlyInColumn(other, spot); });
    if (unhung.empty() || above != 0 || spot.y > kLowestSeatUnderAnOverhead) continue;

    const Landmark& overhead = place.overheads[unhung.back()];
    unhung.pop_back();
    Draw(overhead.tag, spot.x, spot.y - kCatTop * _layout->catScale - kOverheadHalfHeight * scale, scale);
    AddMark(overhead, Bit(seat), SeatsWhere([&](const Spot& other) { return RoughlyInColumn(other, spot); }));
  }
}

void Stage::SetOutSeats(const Place& place, Dice& dice) {
  // Dealt in turn, with an extra one of the commonest kind in every round but the first.
  const int kinds = static_cast<int>(place.seats.size());
  for (int dealt = 0; dealt < Size(); ++dealt) {
    _seatKinds.push_back(dealt < kinds ? dealt : std::max(0, (dealt - kinds + Size() % 2) % (kinds + 1) - 1));
  }
  _seatKinds = dice.Shuffled(_seatKinds);

  std::vector<Mask> seats(kinds);
  for (int seat = 0; seat < Size(); ++seat) {
    Draw(place.seats[_seatKinds[seat]].tag, _layout->spots[seat].x, _layout->spots[seat].y, _layout->catScale);
    seats[_seatKinds[seat]] |= Bit(seat);
  }
  for (int kind = 0; kind < kinds; ++kind) AddMark(place.seats[kind], seats[kind]);
}

void Stage::HandOutProps(const Place& place, Dice& dice) {
  constexpr size_t kSeatsPerProp = 3;
  const double scale = _layout->catScale;
  std::vector<int> props = dice.Order(place.props.size());
  props.resize(std::min(props.size(), (Size() + 1) / kSeatsPerProp));

  for (const int seat : dice.Order(Size())) {
    const Spot& spot = _layout->spots[seat];
    for (const int corner : dice.Order(std::size(kPropCorners))) {
      const Point at{spot.x + kPropCorners[corner].x * scale, spot.y + kPropCorners[corner].y * scale};
      const double own = std::hypot(kPropCorners[corner].x, kPropCorners[corner].y) * scale;
      const auto doubtful = [&](const Spot& other) {
        return &other != &spot && std::hypot(other.x - at.x, other.y - at.y) < kPropDoubt * kPropMargin * own;
      };
      const bool onStage = at.x - kPropHalfSize.x * scale > 0 && at.x + kPropHalfSize.x * scale < 2 * kStageMiddle.x &&
                           at.y + kPropHalfSize.y * scale < 2 * kStageMiddle.y;
      if (props.empty() || !onStage || SeatsWhere(doubtful) != 0) continue;

      const Landmark& prop = place.props[props.back()];
      props.pop_back();
      Draw(prop.tag, at.x, at.y, scale, true);
      AddMark(prop, Bit(seat));
      break;
    }
  }
}

void Stage::MarkRows(const Arrangement& arrangement) {
  if (arrangement.rows.empty()) return;
  const int lastRow = _layout->spots.back().row;
  Mask left = 0;
  Mask right = 0;
  for (int row = 0; row <= lastRow; ++row) {
    const Mask seats = SeatsWhere([&](const Spot& spot) { return spot.row == row; });
    AddMark(row == lastRow ? arrangement.rows.back() : arrangement.rows.at(row), seats);
    left |= Bit(std::countr_zero(seats));
    right |= std::bit_floor(seats);
  }
  if (!_layout->plainEnds) return;
  AddMark(arrangement.ends.at(0), left);
  AddMark(arrangement.ends.at(1), right);
}

void Stage::Relate(const std::string& relation) {
  for (int a = 0; a < Size(); ++a) {
    for (int b = 0; b < Size(); ++b) {
      if (a != b && Related(relation, a, b)) _draft.relations[relation].emplace_back(a, b);
    }
  }
}

bool Stage::Related(const std::string& relation, int a, int b) const {
  const Spot& from = _layout->spots[a];
  const Spot& to = _layout->spots[b];
  const int apart = std::abs(a - b);
  const bool oneRun = from.run == to.run;
  const bool oneColumn = from.x == to.x;

  if (relation == "beside") return oneRun && apart == 1;
  if (relation == "justLeft") return oneRun && a + 1 == b;
  if (relation == "oneBetween") return oneRun && apart == 2;
  if (relation == "sameRow") return from.row == to.row;
  // Seats that nearly line up are neither further left nor right.
  if (relation == "furtherLeft") return from.x + SeatWidth(_layout->catScale) / 3 <= to.x;
  if (relation == "inFront") return oneColumn && from.row == to.row + 1;
  if (relation == "above") return oneColumn && from.row + 1 == to.row;
  if (relation == "facing") return oneColumn;
  // With two rows this would only be a roundabout way of naming them.
  if (relation == "furtherBack" || relation == "higher") return from.row < to.row && _layout->spots.back().row > 1;
  if (relation == "nextInRing") return apart == 1 || apart == Size() - 1;
  if (relation == "opposite") return apart * 2 == Size();
  if (relation == "matching") return _seatKinds[a] == _seatKinds[b];
  throw std::runtime_error("unknown relation " + relation);
}

void Stage::TagNeighboursOfProps() {
  const auto beside = _draft.relations.find("beside");
  if (beside == _draft.relations.end()) return;
  for (const Mark& mark : _marks) {
    if (mark.landmark->sort != "prop") continue;
    for (const auto& [seat, neighbour] : beside->second) {
      if (Has(mark.seats, seat)) _draft.seats[neighbour].tags.push_back("beside-" + mark.landmark->tag);
    }
  }
}

Scenery SceneryOf(const Place& place) {
  Scenery scenery;
  const auto add = [](const std::vector<Landmark>& landmarks, std::set<std::string>& tags) {
    for (const Landmark& landmark : landmarks) tags.insert(landmark.tag);
  };
  add(place.seats, scenery.seats);
  add(place.props, scenery.props);
  add(place.overheads, scenery.overheads);
  return scenery;
}

}  // namespace levels
