#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/check/Level.h"
#include "levels/check/Sight.h"

namespace levels {

/// Another way in which a player may take a level's picture, and the level as that player would see it: the same
/// clues, with the tags and relations that the picture then seems to show.
struct Reading {
  std::string what;  ///< Such as "the lantern taken for Earl's".
  Level level;
  /// Relations that the reading takes more widely where a clue denies them, by the name of the wider one in `level`.
  std::map<std::string, std::string> denials;

  /// A clue's rule as this reading takes it; `denied` says whether it stands under a "not".
  Rule Read(Rule rule, bool denied = false) const;
};

/// The loose readings that a level's picture allows, each taken alone: a prop taken for any seat less than
/// `kPropDoubt` times as far from it as its own; a thing overhead taken as over every seat below it in its column, near
/// it or under the breadth of its art; two seats near the line between one column and two taken for either; "further
/// left" of two seats that overlap across, in rows apart, taken either way; and "beside" taken to reach the seats
/// straight above and below, or across what parts a row. The level's tags and relations must be those that the sight
/// shows.
std::vector<Reading> LooseReadings(const Level& level, const Sight& sight);

/// Readings that a careful player may still stop at, though the picture settles them, and that the generator guards
/// against beyond the check: of two seats plainly in one column, either taken as further left, since a player who does
/// not measure cannot be sure that they line up.
std::vector<Reading> WaryReadings(const Level& level, const Sight& sight);

inline constexpr double kPropDoubt = 2.5;

}  // namespace levels
