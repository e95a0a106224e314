// Measures the game against the floor on a display of its own, and prints the table. Exits with 1 if a target is
// missed.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Gauges.h"
#include "Table.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace bench {
namespace {

/// The game's window opens at nine tenths of this: 540 x 1170.
constexpr int kDisplayHeight = 1300;
constexpr int kStartsARound = 3;

/// From starting a program until its first picture is on the display.
double TimeToFirstFrame(const VirtualDisplay& display, const std::vector<std::string>& command) {
  if (!Eventually([&] { return display.IsBlank(); })) throw std::runtime_error("A window will not close");
  const Stopwatch watch;
  Process program(command);
  while (display.IsBlank()) {
    if (program.HasEnded()) throw std::runtime_error(command.front() + " showed nothing: " + program.Errors());
    usleep(1000);
  }
  return watch.Milliseconds();
}

void MeasureStarts(const VirtualDisplay& display, std::vector<Reading>& readings) {
  const TemporaryFolder kept;
  for (int start = 0; start < kStartsARound; ++start) {
    const TemporaryFolder empty;
    const auto timeGame = [&](const TemporaryFolder& data) {
      return TimeToFirstFrame(display, {Process::Built("cushion-club"), "--data-dir", data.Path()});
    };
    const double first = timeGame(start == 0 ? kept : empty);
    const double floor = TimeToFirstFrame(display, {Process::Built("bench-floor")});
    readings.push_back({Measure::Start, first, floor, "the first launch"});
    readings.push_back({Measure::Start, timeGame(kept), floor, "a later launch"});
  }
}

// Each tour has a process of its own, so that every first opening is a first one.
void TakeTour(const std::string& name, std::vector<Reading>& readings) {
  Process tour({Process::Built("bench-tour"), name});
  while (!tour.HasEnded()) sleep(1);
  if (tour.ExitCode() != 0) throw std::runtime_error("The tour \"" + name + "\" failed: " + tour.Errors());
  std::istringstream lines(tour.Output());
  readings.insert(readings.end(), std::istream_iterator<Reading>(lines), {});
}

std::vector<Reading> MeasureAll(int rounds, bool withLevels) {
  const VirtualDisplay display(kDisplayHeight);
  setenv("DISPLAY", display.Name().c_str(), /*replace=*/1);
  unsetenv("WAYLAND_DISPLAY");
  // Sound is mixed, but not heard.
  setenv("ALSOFT_DRIVERS", "null", /*replace=*/1);

  std::vector<Reading> readings;
  for (int round = 1; round <= rounds; ++round) {
    std::cerr << "Round " << round << " of " << rounds << "...\n";
    MeasureStarts(display, readings);
    TakeTour("screens", readings);
    TakeTour("newcomer", readings);
  }
  if (withLevels) {
    std::cerr << "A hundred levels...\n";
    TakeTour("levels", readings);
  }
  return readings;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  int rounds = 3;
  bool everyPlace = false, withLevels = true;
  CLI::App options("Measures Cushion Club against a bare SDL2 window.");
  options.add_option("--rounds", rounds, "How often to measure; the median counts")->check(CLI::Range(1, 99));
  options.add_flag("--details", everyPlace, "List every place, and not only the worst");
  options.add_flag("!--no-levels", withLevels, "Leave out the run through all the levels");
  CLI11_PARSE(options, argc, argv);
  return bench::PrintTable(bench::MeasureAll(rounds, withLevels), everyPlace) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 2;
}
