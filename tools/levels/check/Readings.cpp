#include "levels/check/Readings.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace levels {
namespace {

// The relation that a reading's wider "not beside" denies.
constexpr std::string_view kAcrossParting = "besideOrAcross";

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
  Reading reading{fmt::format("every seat below the {}, in its column or near it, taken as under it", tag), level};
  bool changed = false;
  for (const int id : sight.MaybeBelow(overhead)) {
    Seat& seen = SeatWithId(reading.level, id);
    if (seen.decoration || HasTag(seen, tag)) continue;
    seen.tags.push_back(tag);
    changed = true;
  }
  if (changed) readings.push_back(std::move(reading));
}

// "Beside" is side by side, but a player may take it to reach the seat straight above or below as well. Who is beside
// a prop follows from "beside" even where no clue names the relation itself.
void AddUpAndDownReading(const Level& level, const Sight& sight, std::vector<Reading>& readings) {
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

// Nor can a player be sure that an aisle or a gap keeps two seats from being side by side, so a cat who will not sit
// beside another may be taken to keep clear of the seat across it as well. Where a clue says that two are beside each
// other, its words say whether the aisle counts.
void AddAcrossPartingReading(const Level& level, const Sight& sight, std::vector<Reading>& readings) {
  const std::optional<Pairs> beside = sight.Relation("beside");
  if (!beside || !level.relations.contains("beside")) return;
  Pairs across = *beside;
  for (const Seat& a : level.seats) {
    for (const Seat& b : level.seats) {
      if (!a.decoration && !b.decoration && sight.RowNeighbours(a.id, b.id) && !sight.Beside(a.id, b.id)) {
        across.emplace_back(a.id, b.id);
      }
    }
  }
  if (across.size() == beside->size()) return;
  Reading reading{"\"not beside\" taken to keep clear of the seat across what parts a row",
                  level,
                  {{"beside", std::string(kAcrossParting)}}};
  reading.level.relations[std::string(kAcrossParting)] = across;
  readings.push_back(std::move(reading));
}

// Round a circle, seats have no rows, but one may still stand above another.
bool ApartUpAndDown(const Sight& sight, const Seat& a, const Seat& b) {
  if (!sight.IsRing()) return sight.RowOf(a.id) != sight.RowOf(b.id);
  const Box box = sight.SeatBox(a.id);
  return std::abs(a.position.y - b.position.y) >= (box.top - box.bottom) / 3;
}

// Of two seats in one column, either taken as further left than the other.
void AddEitherFurtherLeft(const Level& level, const Seat& a, const Seat& b, std::vector<Reading>& readings) {
  if (!level.relations.contains("furtherLeft")) return;
  for (const auto& [left, right] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    Reading ordered{fmt::format("{} seat taken as further left than {}", Whose(*left), Whose(*right)), level};
    ordered.level.relations.at("furtherLeft").emplace_back(left->id, right->id);
    readings.push_back(std::move(ordered));
  }
}

// Whether a row or more stands between two seats.
bool FarApart(const Sight& sight, const Seat& a, const Seat& b) {
  return !sight.IsRing() && std::abs(sight.RowOf(a.id) - sight.RowOf(b.id)) > 1;
}

// The level with its relations as a sight shows them, for those that the level names.
Level RelatedAs(const Level& level, const Sight& seen) {
  Level related = level;
  for (auto& [name, pairs] : related.relations) pairs = seen.Relation(name).value_or(Pairs());
  return related;
}

// Seats near the line between one column and two may be taken for either; "further left" of two seats whose pictures
// overlap across, in rows apart, may be taken either way; and so may that of two in one column far apart.
void AddColumnReadings(const Level& level, const Sight& sight, std::vector<Reading>& readings) {
  for (auto a = level.seats.begin(); a != level.seats.end(); ++a) {
    for (auto b = level.seats.begin(); b != a; ++b) {
      if (a->decoration || b->decoration) continue;
      const bool oneColumn = sight.OneColumn(a->id, b->id);
      std::optional<Reading> reading;
      if (sight.ColumnInDoubt(a->id, b->id)) {
        const Sight otherwise = sight.Otherwise({{std::minmax(a->id, b->id), !oneColumn}});
        reading = Reading{fmt::format("{} and {} seats taken as in {}", Whose(*b), Whose(*a),
                                      oneColumn ? "different columns" : "one column"),
                          RelatedAs(level, otherwise)};
      } else if (!oneColumn && sight.Overlapping(a->id, b->id) && ApartUpAndDown(sight, *a, *b) &&
                 level.relations.contains("furtherLeft")) {
        reading = Reading{fmt::format("{} and {} seats taken as neither further left", Whose(*b), Whose(*a)), level};
        std::erase_if(reading->level.relations.at("furtherLeft"), [&](const std::pair<int, int>& pair) {
          return std::minmax(pair.first, pair.second) == std::minmax(a->id, b->id);
        });
      }
      // Across a row or more between them, the eye cannot be sure that two seats line up.
      if (oneColumn && !sight.ColumnInDoubt(a->id, b->id) && FarApart(sight, *a, *b)) {
        AddEitherFurtherLeft(level, *a, *b, readings);
      }
      if (reading && reading->level.relations != level.relations) readings.push_back(std::move(*reading));
    }
  }
}

}  // namespace

Rule Reading::Read(Rule rule, bool denied) const {
  const auto wider = denials.find(rule.name);
  if (rule.op == Rule::Op::Rel && denied && wider != denials.end()) rule.name = wider->second;
  for (Rule& part : rule.parts) part = Read(std::move(part), denied != (rule.op == Rule::Op::Not));
  return rule;
}

std::vector<Reading> WaryReadings(const Level& level, const Sight& sight) {
  std::vector<Reading> readings;
  for (auto a = level.seats.begin(); a != level.seats.end(); ++a) {
    for (auto b = level.seats.begin(); b != a; ++b) {
      if (a->decoration || b->decoration || !sight.OneColumn(a->id, b->id) || sight.ColumnInDoubt(a->id, b->id) ||
          FarApart(sight, *a, *b)) {
        continue;
      }
      AddEitherFurtherLeft(level, *a, *b, readings);
    }
  }
  return readings;
}

std::vector<Reading> LooseReadings(const Level& level, const Sight& sight) {
  std::vector<Reading> readings;
  for (const Sprite& sprite : level.picture) {
    if (sight.IsProp(sprite)) AddPropReadings(level, sight, sprite, readings);
    if (sight.IsOverhead(sprite)) AddOverheadReading(level, sight, sprite, readings);
  }
  AddColumnReadings(level, sight, readings);
  AddUpAndDownReading(level, sight, readings);
  AddAcrossPartingReading(level, sight, readings);
  return readings;
}

}  // namespace levels
