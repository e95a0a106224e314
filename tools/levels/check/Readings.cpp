#include "levels/check/Readings.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace levels {
namespace {

bool HasTag(const Seat& seat, const std::string& tag) { return std::ranges::count(seat.tags, tag) > 0; }

std::string Whose(const Seat& seat) { return seat.name.empty() ? fmt::format("seat {}'s", seat.id) : seat.name + "'s"; }

Seat& SeatWithId(Level& level, int id) { return *std::ranges::find(level.seats, id, &Seat::id); }

// Who is beside a prop follows from who has it, so it moves with the prop.
void TagNeighbours(Level& level, const std::string& prop, const Pairs& beside) {
  const std::string tag = std::string(kBesidePrefix) + prop;
  for (Seat& seat : level.seats) std::erase(seat.tags, tag);
  for (const auto& [from, to] : beside) {
    if (HasTag(SeatWithId(level, from), prop)) SeatWithId(level, to).tags.push_back(tag);
  }
}

void AddPropReadings(const Level& level, const Sight& sight, const Sprite& prop, std::vector<Reading>& readings) {
  const std::optional<int> owner = sight.OwnerOf(prop);
  if (!owner) return;
  const std::string tag = TagOf(prop);
  const Pairs beside = sight.Relation("beside").value_or(Pairs());
  const double own = Distance(prop.position, level.Find(*owner)->position);
  for (const Seat& other : level.seats) {
    if (other.id == *owner || other.decoration || Distance(prop.position, other.position) >= kPropDoubt * own) continue;
    Reading reading{fmt::format("the {} taken for {}", tag, Whose(other)), level};
    std::erase(SeatWithId(reading.level, *owner).tags, tag);
    SeatWithId(reading.level, other.id).tags.push_back(tag);
    TagNeighbours(reading.level, tag, beside);
    readings.push_back(std::move(reading));
  }
}

void AddOverheadReading(const Level& level, const Sight& sight, const Sprite& overhead,
                        std::vector<Reading>& readings) {
  const std::string tag = TagOf(overhead);
  Reading reading{fmt::format("every seat in the column below the {} taken as under it", tag), level};
  bool changed = false;
  for (const int id : sight.Below(overhead)) {
    Seat& seen = SeatWithId(reading.level, id);
    if (seen.decoration || HasTag(seen, tag)) continue;
    seen.tags.push_back(tag);
    changed = true;
  }
  if (changed) readings.push_back(std::move(reading));
}

// Seats in one column are neither left nor right of each other, but the eye cannot be sure of that.
void AddNearlyLevelReadings(const Level& level, const Sight& sight, std::vector<Reading>& readings) {
  if (!level.relations.contains("furtherLeft")) return;
  for (auto a = level.seats.begin(); a != level.seats.end(); ++a) {
    for (auto b = level.seats.begin(); b != a; ++b) {
      if (a->decoration || b->decoration || !sight.OneColumn(a->id, b->id)) continue;
      for (const auto& [left, right] : {std::pair(&*a, &*b), std::pair(&*b, &*a)}) {
        Reading ordered{fmt::format("{} seat taken as further left than {}", Whose(*left), Whose(*right)), level};
        auto& pairs = ordered.level.relations.at("furtherLeft");
        if (std::ranges::count(pairs, std::pair(left->id, right->id)) > 0) continue;
        pairs.emplace_back(left->id, right->id);
        readings.push_back(std::move(ordered));
      }
    }
  }
}

// "Beside" is side by side, but a player may take it to reach the seat straight above or below as well.
void AddUpAndDownReading(const Level& level, const Sight& sight, std::vector<Reading>& readings) {
  // Who is beside a prop follows from "beside" even where no clue names the relation itself.
  const std::optional<Pairs> beside = sight.Relation("beside");
  if (!beside) return;
  const auto inColumn = [&](const Seat& a, const Seat& b) {
    return a.id != b.id && !a.decoration && !b.decoration && sight.OneColumn(a.id, b.id);
  };
  Reading reading{"\"beside\" taken to reach the seats straight above and below", level};
  Pairs& pairs = reading.level.relations["beside"] = *beside;
  for (const Seat& a : level.seats) {
    for (const Seat& b : level.seats) {
      if (!inColumn(a, b) || std::ranges::count(pairs, std::pair(a.id, b.id)) > 0) continue;
      const double low = std::min(a.position.y, b.position.y);
      const double high = std::max(a.position.y, b.position.y);
      const auto inBetween = [&](const Seat& c) { return inColumn(a, c) && low < c.position.y && c.position.y < high; };
      if (std::ranges::none_of(level.seats, inBetween)) pairs.emplace_back(a.id, b.id);
    }
  }
  if (pairs.size() == beside->size()) return;
  std::set<std::string> props;
  for (const Seat& seat : level.seats) {
    for (const std::string& tag : seat.tags) {
      if (tag.starts_with(kBesidePrefix)) props.insert(tag.substr(kBesidePrefix.size()));
    }
  }
  const Pairs widened = pairs;
  for (const std::string& prop : props) TagNeighbours(reading.level, prop, widened);
  readings.push_back(std::move(reading));
}

}  // namespace

std::vector<Reading> LooseReadings(const Level& level, const Sight& sight) {
  std::vector<Reading> readings;
  for (const Sprite& sprite : level.picture) {
    if (sight.IsProp(sprite)) AddPropReadings(level, sight, sprite, readings);
    if (sight.IsOverhead(sprite)) AddOverheadReading(level, sight, sprite, readings);
  }
  AddNearlyLevelReadings(level, sight, readings);
  AddUpAndDownReading(level, sight, readings);
  return readings;
}

}  // namespace levels
