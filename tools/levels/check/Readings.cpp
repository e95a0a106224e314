#include "levels/check/Readings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

namespace levels {
namespace {

// Relations that say which of two seats is further left.
constexpr const char* kLeftToRight[] = {"furtherLeft", "justLeft"};
constexpr const char* kBesidePrefix = "beside-";

bool HasTag(const Seat& seat, const std::string& tag) { return std::ranges::count(seat.tags, tag) > 0; }

std::string Whose(const Seat& seat) { return seat.name.empty() ? fmt::format("seat {}'s", seat.id) : seat.name + "'s"; }

Seat& SeatWithId(Level& level, int id) { return *std::ranges::find(level.seats, id, &Seat::id); }

// A prop's neighbours are told by the "beside" relation, so they move with the prop.
void TagNeighbours(Level& level, const std::string& prop) {
  const auto beside = level.relations.find("beside");
  if (beside == level.relations.end()) return;
  const std::string tag = kBesidePrefix + prop;
  for (Seat& seat : level.seats) std::erase(seat.tags, tag);
  for (const auto& [from, to] : beside->second) {
    if (HasTag(SeatWithId(level, from), prop)) SeatWithId(level, to).tags.push_back(tag);
  }
}

void AddPropReadings(const Level& level, const Sprite& prop, std::vector<Reading>& readings) {
  const Seat* owner = OwnerOf(level, prop);
  if (!owner) return;
  const std::string tag = TagOf(prop);
  const double own = Distance(prop.position, owner->position);
  for (const Seat& other : level.seats) {
    if (&other == owner || other.decoration || Distance(prop.position, other.position) >= kPropDoubt * own) continue;
    Reading reading{fmt::format("the {} taken for {}", tag, Whose(other)), level};
    std::erase(SeatWithId(reading.level, owner->id).tags, tag);
    SeatWithId(reading.level, other.id).tags.push_back(tag);
    TagNeighbours(reading.level, tag);
    readings.push_back(std::move(reading));
  }
}

void AddOverheadReading(const Level& level, const Sprite& overhead, std::vector<Reading>& readings) {
  const std::string tag = TagOf(overhead);
  Reading reading{fmt::format("every seat in the column below the {} taken as under it", tag), level};
  bool changed = false;
  for (const Seat* seat : SeatsBelow(level, overhead.position)) {
    Seat& seen = SeatWithId(reading.level, seat->id);
    if (HasTag(seen, tag)) continue;
    seen.tags.push_back(tag);
    changed = true;
  }
  if (changed) readings.push_back(std::move(reading));
}

void AddLevelReadings(const Level& level, std::vector<Reading>& readings) {
  const double closeness = kSeatWidth * level.catScale / 3;
  const auto furtherLeft = level.relations.find("furtherLeft");
  for (auto a = level.seats.begin(); a != level.seats.end(); ++a) {
    for (auto b = level.seats.begin(); b != a; ++b) {
      if (a->decoration || b->decoration || std::abs(a->position.x - b->position.x) >= closeness) continue;
      const auto between = [&](const auto& pair) {
        return (pair.first == a->id && pair.second == b->id) || (pair.first == b->id && pair.second == a->id);
      };
      Reading reading{fmt::format("{} and {} seats taken as level", Whose(*b), Whose(*a)), level};
      bool changed = false;
      for (const char* name : kLeftToRight) {
        const auto relation = reading.level.relations.find(name);
        if (relation != reading.level.relations.end()) changed |= std::erase_if(relation->second, between) > 0;
      }
      if (changed) readings.push_back(std::move(reading));
      // Nor can the eye be sure that two seats so nearly in line are level.
      if (furtherLeft == level.relations.end()) continue;
      for (const auto& [left, right] : {std::pair(&*a, &*b), std::pair(&*b, &*a)}) {
        Reading ordered{fmt::format("{} seat taken as further left than {}", Whose(*left), Whose(*right)), level};
        auto& pairs = ordered.level.relations.at("furtherLeft");
        std::erase_if(pairs, between);
        pairs.emplace_back(left->id, right->id);
        if (pairs != furtherLeft->second) readings.push_back(std::move(ordered));
      }
    }
  }
}

// "Beside" is side by side, but a player may take it to reach the seat straight above or below as well.
void AddUpAndDownReading(const Level& level, std::vector<Reading>& readings) {
  const auto beside = level.relations.find("beside");
  if (beside == level.relations.end()) return;
  const double closeness = kSeatWidth * level.catScale / 3;
  const auto inColumn = [&](const Seat& a, const Seat& b) {
    return &a != &b && !a.decoration && !b.decoration && std::abs(a.position.x - b.position.x) < closeness;
  };
  Reading reading{"\"beside\" taken to reach the seats straight above and below", level};
  auto& pairs = reading.level.relations.at("beside");
  for (const Seat& a : level.seats) {
    for (const Seat& b : level.seats) {
      if (!inColumn(a, b) || std::ranges::count(pairs, std::pair(a.id, b.id)) > 0) continue;
      const double low = std::min(a.position.y, b.position.y);
      const double high = std::max(a.position.y, b.position.y);
      const auto inBetween = [&](const Seat& c) { return inColumn(a, c) && low < c.position.y && c.position.y < high; };
      if (std::ranges::none_of(level.seats, inBetween)) pairs.emplace_back(a.id, b.id);
    }
  }
  if (pairs.size() == beside->second.size()) return;
  std::set<std::string> props;
  for (const Seat& seat : level.seats) {
    for (const std::string& tag : seat.tags) {
      if (tag.starts_with(kBesidePrefix)) props.insert(tag.substr(std::string_view(kBesidePrefix).size()));
    }
  }
  for (const std::string& prop : props) TagNeighbours(reading.level, prop);
  readings.push_back(std::move(reading));
}

}  // namespace

std::string TagOf(const Sprite& sprite) { return sprite.art.substr(sprite.art.rfind('/') + 1); }

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<const Seat*> SeatsBelow(const Level& level, Point overhead) {
  std::vector<const Seat*> below;
  for (const Seat& seat : level.seats) {
    const bool inColumn = std::abs(seat.position.x - overhead.x) < kSeatWidth * level.catScale / 2;
    if (!seat.decoration && inColumn && seat.position.y < overhead.y) below.push_back(&seat);
  }
  std::ranges::sort(below, std::greater(), [](const Seat* seat) { return seat->position.y; });
  return below;
}

const Seat* OwnerOf(const Level& level, const Sprite& prop) {
  const Seat* owner = nullptr;
  for (const Seat& seat : level.seats) {
    if (!HasTag(seat, TagOf(prop))) continue;
    if (!owner || Distance(prop.position, seat.position) < Distance(prop.position, owner->position)) owner = &seat;
  }
  return owner;
}

std::vector<Reading> LooseReadings(const Level& level, const Scenery& scenery) {
  std::vector<Reading> readings;
  for (const Sprite& sprite : level.picture) {
    if (scenery.props.contains(TagOf(sprite))) AddPropReadings(level, sprite, readings);
    if (scenery.overheads.contains(TagOf(sprite))) AddOverheadReading(level, sprite, readings);
  }
  AddLevelReadings(level, readings);
  AddUpAndDownReading(level, readings);
  return readings;
}

}  // namespace levels
