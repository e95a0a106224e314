#pragma once

#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

namespace bench {

enum class Measure {
  HomeFrame,
  DragFrame,
  VictoryFrame,
  OwnWork,
  LongestFrame,
  Allocations,
  Start,
  PeakMemory,
  MemoryGrowth,
};

/// One figure of the game's, and the one that it is held against. It passes between programs as a line of text.
struct Reading {
  Measure measure{};
  double game = 0, floor = 0;
  /// Where it was taken, for a measure that is taken in many places.
  std::string place;

  /// Without a floor, the figure itself.
  double Ratio() const { return floor > 0 ? game / floor : game; }
};

inline std::ostream& operator<<(std::ostream& out, const Reading& reading) {
  return out << static_cast<int>(reading.measure) << ' ' << reading.game << ' ' << reading.floor << ' '
             << std::quoted(reading.place) << '\n';
}

inline std::istream& operator>>(std::istream& in, Reading& reading) {
  int measure = 0;
  in >> measure >> reading.game >> reading.floor >> std::quoted(reading.place);
  reading.measure = static_cast<Measure>(measure);
  return in;
}

}  // namespace bench
