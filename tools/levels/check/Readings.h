#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/check/Level.h"

namespace levels {

/// What the art of one place shows, by its tag: which pictures are seats, props and things overhead.
struct Scenery {
  std::set<std::string> seats;
  std::set<std::string> props;
  std::set<std::string> overheads;
  std::set<std::string> roomy;  ///< Props that a cat could sit in or on.
};

/// Every place's scenery, by its name.
using Sceneries = std::map<std::string, Scenery>;

/// Another way in which a player may take a level's picture, and the level as that player would see it: the same
/// clues, with the tags and relations that the picture then seems to show.
struct Reading {
  std::string what;  ///< Such as "the lantern taken for Earl's".
  Level level;
};

/// The loose readings that a level's picture allows, each taken alone: a prop taken for any seat less than
/// `kPropDoubt` times as far from it as its own; a thing overhead taken as over every seat in its column below it; two
/// seats whose centres lie within a third of a seat's width across taken as level, neither further left nor right, or
/// either of them as further left; and "beside" taken to reach the seats straight above and below.
std::vector<Reading> LooseReadings(const Level& level, const Scenery& scenery);

inline constexpr double kPropDoubt = 2.5;
/// How wide a seat's picture is at a cat scale of 1, in world units.
inline constexpr double kSeatWidth = 290 / kPixelsPerUnit;
inline constexpr double kSeatHeight = 310 / kPixelsPerUnit;

/// The tag that a piece of art shows: the last part of its name.
std::string TagOf(const Sprite& sprite);
double Distance(Point a, Point b);
/// The seats in the column below a thing overhead at this point, the nearest first.
std::vector<const Seat*> SeatsBelow(const Level& level, Point overhead);
/// The seat nearest to a prop among those that the prop's tag is on, or null.
const Seat* OwnerOf(const Level& level, const Sprite& prop);

}  // namespace levels
