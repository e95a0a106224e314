#include "levels/generator/Stage.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace levels {
namespace {

// In pixels. Those of seats and props are at a cat scale of 1.
constexpr Point kStageMiddle{540, 490};
constexpr double kSeatHalfWidth = 124;
constexpr double kCatTop = 135;
constexpr Point kPropOffset{-108, 42};
constexpr double kPropReach = 164;
constexpr double kPropClearance = 24;
constexpr double kOverheadHalfHeight = 118;
constexpr double kOverheadsFitScale = 0.78;
constexpr int kLowestSeatUnderAnOverhead = 500;
constexpr int kColumnHalfWidth = 190;
constexpr int kRowHalfHeight = 160;

Point ToWorld(double x, double y) {
  return {(x - kStageMiddle.x) / kPixelsPerUnit, (kStageMiddle.y - y) / kPixelsPerUnit};
}

bool RoughlyInColumn(const Spot& a, const Spot& b) { return std::abs(a.x - b.x) < kColumnHalfWidth; }

bool RoughlyLeftOf(const Spot& a, const Spot& b) { return a.x < b.x && std::abs(a.y - b.y) < kRowHalfHeight; }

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

void Stage::Draw(const std::string& art, double x, double y, double scale) {
  _draft.picture.push_back({"Art/Places/" + _draft.place + "/" + art, ToWorld(x, y), scale});
}

void Stage::AddMark(const Landmark& landmark, Mask seats, Mask nearMisses) {
  _marks.push_back({&landmark, seats, nearMisses & ~seats});
  for (Seat& seat : _draft.seats) {
    if (Has(seats, seat.id)) seat.tags.push_back(landmark.tag);
  }
}

void Stage::HangOverheads(const Place& place, Dice& dice) {
  const double scale = _layout->catScale / kOverheadsFitScale;
  std::vector<int> unhung = dice.Order(place.overheads.size());
  for (const int seat : dice.Order(Size())) {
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
    // A prop rests on the left edge of its seat, and must stand well clear of the next one.
    const double edge = spot.x - kPropReach * scale - kPropClearance;
    const auto crowds = [&](const Spot& other) {
      return RoughlyLeftOf(other, spot) && other.x + kSeatHalfWidth * scale > edge;
    };
    if (props.empty() || edge < 0 || SeatsWhere(crowds) != 0) continue;

    const Landmark& prop = place.props[props.back()];
    props.pop_back();
    Draw(prop.tag, spot.x + kPropOffset.x * scale, spot.y + kPropOffset.y * scale, scale);
    AddMark(prop, Bit(seat), seat > 0 && RoughlyLeftOf(_layout->spots[seat - 1], spot) ? Bit(seat - 1) : 0);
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
  if (relation == "furtherLeft") return from.x < to.x;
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

}  // namespace levels
