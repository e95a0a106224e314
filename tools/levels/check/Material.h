#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/check/Level.h"

// The hand-written stuff that levels are made of. docs/levels.md describes the files.
namespace levels {

/// Sentences by the name of the kind of clue that they put into words.
using Phrases = std::map<std::string, std::vector<std::string>>;
/// What stands for each [placeholder] of a sentence.
using Words = std::map<std::string, std::string>;

/// Something in the picture that a clue can point to.
struct Landmark {
  std::string sort;   ///< "seat", "prop", "overhead", "row" or "end".
  std::string tag;    ///< Also the name of its art, if it has any.
  std::string where;  ///< How a cat sits there, "in a basket"; empty for a prop.
  std::string what;   ///< What a cat has there, "the popcorn"; only for a prop.
  Phrases phrases;
};

struct Place {
  std::vector<Landmark> seats;  ///< The commonest first.
  std::vector<Landmark> props;
  std::vector<Landmark> overheads;
  Words words;
  Phrases phrases;
};

/// A way of arranging seats, and how to speak of it.
struct Arrangement {
  std::vector<std::string> relations;
  std::vector<Landmark> rows;  ///< The top, middle and bottom row of the picture, or none.
  std::vector<Landmark> ends;  ///< The left and the right end of a row, or none.
  Words words;
  Phrases phrases;  ///< For kinds of clue whose usual phrases would have two readings here; they replace those.
};

/// A seat of a layout, in pixels from the top left of the stage.
struct Spot {
  int x = 0;
  int y = 0;
};

struct Layout {
  std::string arrangement;
  double catScale = 1;
  bool plainEnds = false;  ///< Whether nobody could doubt which seats end a row.
  std::vector<Spot> spots;
  std::vector<Sprite> furniture;  ///< Art by its name within the place, at pixels like the spots.
};

/// A kind of clue. Its rule speaks of the cats 0, 1 and 2, and of the tags "T" and "U".
struct ClueKind {
  std::string name;
  Rule rule;
  int from = 1;  ///< The first level that may use it.
  int weight = 1;
  std::set<std::string> sorts;  ///< The sorts of landmark that its tags may be.
  std::vector<std::string> phrases;
};

/// What one level is to be like.
struct Outline {
  int number = 0;
  std::string place;
  std::string layout;
  int given = 0;
  int depth = 1;  ///< The most clues that one plain step may need.
  bool hard = false;
};

struct Material {
  /// Reads the data folder; throws if a file is missing or malformed.
  static Material Read(const std::string& folder);

  uint64_t seed = 0;
  std::vector<Outline> plan;
  std::map<std::string, Place> places;
  std::map<std::string, Arrangement> arrangements;
  std::map<std::string, Layout> layouts;
  std::vector<ClueKind> kinds;
  std::vector<Seat> cast;  ///< Names and looks only.
};

}  // namespace levels
