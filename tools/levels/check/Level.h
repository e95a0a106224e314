#pragma once

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace levels {

/// Pixels of art, and of a 1080-wide screen, in one world unit.
inline constexpr double kPixelsPerUnit = 234;

/// A place in the picture, in world units from the middle of the stage, y up.
struct Point {
  double x = 0;
  double y = 0;
};

/// The middle of the stage, in pixels from its top left corner: half its width and height.
inline constexpr Point kStageMiddle{540, 490};

/// A number as a file writes it and a message shows it, to thousandths. Adding zero turns -0 into 0.
inline double Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }

/// A rectangle, y up, in the units of whoever makes it.
struct Box {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;

  /// A box of this half size around a point.
  static Box Around(Point centre, Point halfSize) {
    return {centre.x - halfSize.x, centre.x + halfSize.x, centre.y - halfSize.y, centre.y + halfSize.y};
  }
  bool Holds(Point p) const { return left < p.x && p.x < right && bottom < p.y && p.y < top; }
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Contains(const Box& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }
  /// The box grown by this much on every side.
  Box Grown(double by) const { return {left - by, right + by, bottom - by, top + by}; }
};

/// The logic of a clue.
struct Rule {
  enum class Op { At, Rel, Not, All, Any };

  Op op = Op::At;
  std::string name;         ///< The tag of `At`, the relation of `Rel`.
  std::vector<int> cats;    ///< One for `At`, two for `Rel`.
  std::vector<Rule> parts;  ///< One for `Not`, one or more for `All` and `Any`.

  /// Every cat that the rule speaks of, at any depth.
  std::set<int> Cats() const;
  /// The rule without its cats and tags, such as "not(beside)": clues of one shape are one kind of clue.
  std::string Shape() const;
};

/// A seat, and the cat that belongs on it.
struct Seat {
  int id = 0;
  std::string name;
  int catID = 0;
  int colorID = 0;
  std::string mixStringName;
  Point position;
  std::vector<std::string> tags;
  bool given = false;
  bool decoration = false;

  bool HasCard() const { return !given && !decoration; }
};

struct Clue {
  std::string text;
  std::vector<int> args;
  Rule rule;
};

/// One piece of art in a level's picture.
struct Sprite {
  std::string art;
  Point position;
  double scale = 1;
  bool front = false;  ///< Drawn in front of the cats.
  bool flip = false;   ///< Drawn mirrored, left for right.
};

/// What a level file holds.
struct Level {
  std::string place;
  bool hard = false;
  double catScale = 1;
  std::vector<Seat> seats;
  std::map<std::string, std::vector<std::pair<int, int>>> relations;
  std::vector<Clue> clues;
  std::vector<Sprite> picture;

  int CardCount() const;
  /// The seat with this ID, or null.
  const Seat* Find(int id) const;
  /// A clue's text as the player reads it, with names in place of the braces.
  std::string Spell(std::string text) const;
};

/// Replaces every `from` in the text.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace levels
