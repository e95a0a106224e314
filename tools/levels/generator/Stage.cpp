#include "levels/generator/Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <stdexcept>

namespace levels {
namespace {

// In pixels. Those of seats and props are at a cat scale of 1.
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

Point ToWorld(double x, double y) {
  return {(x - kStageMiddle.x) / kPixelsPerUnit, (kStageMiddle.y - y) / kPixelsPerUnit};
}

Point ToWorld(const Spot& spot) { return ToWorld(spot.x, spot.y); }

Mask MaskOf(const std::set<int>& seats) {
  Mask mask = 0;
  for (const int seat : seats) mask |= Bit(seat);
  return mask;
}

}  // namespace

Stage::Stage(const Material& material, const Scenery& scenery, const Outline& outline, Dice& dice)
    : _layout(&material.layouts.at(outline.layout)),
      _draft{.place = outline.place, .hard = outline.hard, .catScale = _layout->catScale} {
  const Place& place = material.places.at(outline.place);
  const Arrangement& arrangement = material.arrangements.at(_layout->arrangement);

  const std::vector<int> order = dice.Order(Size());
  for (int seat = 0; seat < Size(); ++seat) {
    _draft.seats.push_back(
        {.id = seat, .position = ToWorld(_layout->spots[seat]), .given = order[seat] < outline.given});
  }

  Draw("backdrop", kStageMiddle.x, kStageMiddle.y, 1);
  for (const Sprite& piece : _layout->furniture) Draw(piece.art, piece.position.x, piece.position.y, piece.scale);
  HangOverheads(place, dice);
  SetOutSeats(place, dice);
  HandOutProps(place, dice);

  // What the seats are called, and how they relate, is what the finished picture shows.
  _sight.emplace(_draft, scenery);
  for (const Landmark* landmark : _drawn) AddMark(*landmark);
  MarkRows(arrangement);
  for (const std::string& relation : arrangement.relations) Relate(relation);
  TagNeighboursOfProps();
  _readings = LooseReadings(_draft, *_sight);
  std::ranges::move(WaryReadings(_draft, *_sight), std::back_inserter(_readings));
}

const Stage::Mark* Stage::Find(const std::string& tag) const {
  const auto mark = std::ranges::find_if(_marks, [&](const Mark& each) { return each.landmark->tag == tag; });
  return mark == _marks.end() ? nullptr : &*mark;
}

bool Stage::NearlyTrue(const Rule& rule) const {
  if (rule.op == Rule::Op::At) return Has(Find(rule.name)->nearMisses, rule.cats[0]);
  return rule.name == "beside" && _sight->NearlyBeside(rule.cats[0], rule.cats[1]);
}

template <class Test>
Mask Stage::SeatsWhere(Test test) const {
  Mask seats = 0;
  for (int seat = 0; seat < Size(); ++seat) {
    if (test(seat)) seats |= Bit(seat);
  }
  return seats;
}

void Stage::Draw(const std::string& art, double x, double y, double scale, bool front) {
  _draft.picture.push_back({"Art/Places/" + _draft.place + "/" + art, ToWorld(x, y), scale, front});
}

void Stage::Draw(const Landmark& landmark, double x, double y, double scale, bool front) {
  Draw(landmark.tag, x, y, scale, front);
  _drawn.push_back(&landmark);
}

void Stage::AddMark(const Landmark& landmark) {
  const Mask seats = MaskOf(_sight->SeatsWith(landmark.tag));
  Mask nearMisses = 0;
  // Whatever stands below a thing overhead might be taken for under it.
  for (int seat = 0; landmark.sort == "overhead" && seat < Size(); ++seat) {
    if (Has(seats, seat)) nearMisses |= SeatsWhere([&](int other) { return _sight->Overlapping(seat, other); });
  }
  _marks.push_back({&landmark, seats, nearMisses & ~seats});
  for (Seat& seat : _draft.seats) {
    if (Has(seats, seat.id)) seat.tags.push_back(landmark.tag);
  }
}

void Stage::HangOverheads(const Place& place, Dice& dice) {
  const double scale = _layout->catScale / kOverheadsFitScale;
  const auto spot = [&](int seat) { return ToWorld(_layout->spots[seat]); };
  std::vector<int> unhung = dice.Order(place.overheads.size());
  // Over a seat that stands alone in its column, nobody wonders which seat is under it; elsewhere the clues must allow
  // for that doubt.
  std::vector<int> seats = dice.Order(Size());
  std::stable_partition(seats.begin(), seats.end(), [&](int seat) {
    return Count(SeatsWhere([&](int other) { return Sight::OneColumn(spot(other), spot(seat), _layout->catScale); })) ==
           1;
  });
  for (const int seat : seats) {
    const Spot& at = _layout->spots[seat];
    // It must not hang over another cat.
    const Mask above = SeatsWhere([&](int other) {
      return _layout->spots[other].y < at.y && Sight::Overlapping(spot(other), spot(seat), _layout->catScale);
    });
    if (unhung.empty() || above != 0 || at.y > kLowestSeatUnderAnOverhead) continue;

    const Landmark& overhead = place.overheads[unhung.back()];
    unhung.pop_back();
    Draw(overhead, at.x, at.y - kCatTop * _layout->catScale - kOverheadHalfHeight * scale, scale);
  }
}

void Stage::SetOutSeats(const Place& place, Dice& dice) {
  // Dealt in turn, with an extra one of the commonest kind in every round but the first.
  const int kinds = static_cast<int>(place.seats.size());
  std::vector<int> dealt;
  for (int seat = 0; seat < Size(); ++seat) {
    dealt.push_back(seat < kinds ? seat : std::max(0, (seat - kinds + Size() % 2) % (kinds + 1) - 1));
  }
  dealt = dice.Shuffled(dealt);
  for (int seat = 0; seat < Size(); ++seat) {
    Draw(place.seats[dealt[seat]].tag, _layout->spots[seat].x, _layout->spots[seat].y, _layout->catScale);
  }
  for (const Landmark& kind : place.seats) _drawn.push_back(&kind);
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
      const auto doubtful = [&](int other) {
        const Spot& near = _layout->spots[other];
        return other != seat && std::hypot(near.x - at.x, near.y - at.y) < kPropDoubt * kPropMargin * own;
      };
      const bool onStage = at.x - kPropHalfSize.x * scale > 0 && at.x + kPropHalfSize.x * scale < 2 * kStageMiddle.x &&
                           at.y + kPropHalfSize.y * scale < 2 * kStageMiddle.y;
      if (props.empty() || !onStage || SeatsWhere(doubtful) != 0) continue;

      const Landmark& prop = place.props[props.back()];
      props.pop_back();
      Draw(prop, at.x, at.y, scale, true);
      break;
    }
  }
}

void Stage::MarkRows(const Arrangement& arrangement) {
  // Each of the arrangement's names for a row that the picture has, from the top.
  for (const Landmark& row : arrangement.rows) {
    if (!_sight->SeatsWith(row.tag).empty()) AddMark(row);
  }
  if (!_layout->plainEnds) return;
  for (const Landmark& end : arrangement.ends) AddMark(end);
}

void Stage::Relate(const std::string& relation) {
  const std::optional<Pairs> pairs = _sight->Relation(relation);
  if (!pairs)
    throw std::runtime_error(fmt::format("a layout of {} cannot show \"{}\"", _layout->arrangement, relation));
  // With two rows this would only be a roundabout way of naming them.
  if ((relation == "furtherBack" || relation == "higher") && _sight->RowCount() <= 2) return;
  if (!pairs->empty()) _draft.relations[relation] = *pairs;
}

void Stage::TagNeighboursOfProps() {
  for (const Mark& mark : _marks) {
    if (mark.landmark->sort != "prop") continue;
    const std::string tag = std::string(kBesidePrefix) + mark.landmark->tag;
    for (const int seat : _sight->SeatsWith(tag)) _draft.seats[seat].tags.push_back(tag);
  }
}

}  // namespace levels
