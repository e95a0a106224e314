/*
 * Boils the readings of many rounds down to a table of verdicts. PrintTable goes through the
 * targets in their order, takes the median reading of each place from ByPlace, worst first, and
 * has PrintReading judge and print it. A measure without readings prints no row and counts as
 * held.
 */
#include "Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace bench {
namespace {

struct Target {
  Measure measure;
  const char* what;
  const char* unit;
  // Where a reading has no floor, Ratio() is the figure itself, so this limits the bare figure: 0
  // for allocations allows none at all.
  double greatestRatio;
};

constexpr Target kTargets[] = {
    {Measure::HomeFrame, "median frame at home", "ms", 1.5},
    {Measure::DragFrame, "median frame, fullest level, a card dragged", "ms", 1.5},
    {Measure::VictoryFrame, "median frame, victory with confetti and coins", "ms", 2},
    {Measure::OwnWork, "own work in a frame, fullest level", "ms", 0.1},
    {Measure::LongestFrame, "longest frame with no curtain up", "ms", 5},
    {Measure::Allocations, "heap allocations in steady frames", "", 0},
    {Measure::Start, "process start to first frame", "ms", 1.5},
    {Measure::PeakMemory, "peak resident memory", "MiB", 1.5},
    {Measure::MemoryGrowth, "resident memory, level 100 against level 20", "MiB", 1.1},
};

/// The median reading of each place, worst first.
std::vector<Reading> ByPlace(const std::vector<Reading>& readings, Measure measure) {
  std::map<std::string, std::vector<Reading>> places;
  for (const Reading& reading : readings) {
    if (reading.measure == measure) places[reading.place].push_back(reading);
  }
  std::vector<Reading> medians;
  for (auto& [place, rounds] : places) {
    std::ranges::sort(rounds, {}, &Reading::Ratio);
    // The whole reading is kept, so that the game and the floor in a row were measured together.
    // Of two rounds, the one with the higher ratio counts.
    medians.push_back(rounds[rounds.size() / 2]);
  }
  std::ranges::stable_sort(medians, std::greater(), &Reading::Ratio);
  return medians;
}

template <class... Cells>
void PrintRow(const Cells&... cells) {
  fmt::print("{:<46} {:>11} {:>11} {:>6} {:>7}  {:<5}  {}\n", cells...);
}

bool PrintReading(const Target& target, const Reading& reading, const char* what) {
  const bool holds = reading.Ratio() <= target.greatestRatio;
  const char* verdict = holds ? "yes" : "NO";
  if (reading.floor > 0) {
    PrintRow(what, fmt::format("{:.2f} {:<3}", reading.game, target.unit),
             fmt::format("{:.2f} {:<3}", reading.floor, target.unit), fmt::format("{:.2f}", reading.Ratio()),
             fmt::format("<= {:.1f}", target.greatestRatio), verdict, reading.place);
  } else {
    PrintRow(what, fmt::format("{}    ", reading.game), "", "", "none", verdict, reading.place);
  }
  return holds;
}

}  // namespace

bool PrintTable(const std::vector<Reading>& readings, bool everyPlace) {
  PrintRow("", "game    ", "floor    ", "ratio", "target", "holds", "worst at");
  bool allHold = true;
  for (const Target& target : kTargets) {
    const char* what = target.what;
    for (const Reading& reading : ByPlace(readings, target.measure)) {
      // &= does not short-circuit, so rows are still printed after a miss. The exchange leaves the
      // description on a measure's first row only.
      allHold &= PrintReading(target, reading, std::exchange(what, ""));
      if (!everyPlace) break;
    }
  }
  return allHold;
}

}  // namespace bench
