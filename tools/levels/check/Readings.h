#pragma once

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
};

/// The loose readings that a level's picture allows, each taken alone: a prop taken for any seat less than
/// `kPropDoubt` times as far from it as its own; a thing overhead taken as over every seat in its column below it;
/// either of two seats in one column taken as further left; and "beside" taken to reach the seats straight above and
/// below. The level's tags and relations must be those that the sight shows.
std::vector<Reading> LooseReadings(const Level& level, const Sight& sight);

inline constexpr double kPropDoubt = 2.5;

}  // namespace levels
