/*
 * Compares the log's fault lines with the expected texts in both directions, by substring, and
 * reports each mismatch as a test failure.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "host/headless/RecordingSystem.h"

namespace {

bool Holds(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace

std::vector<std::string> LogWatch::LogLines() const { return _system.LogLines(); }

int LogWatch::TimesLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(LogLines(), [text](const auto& line) { return Holds(line, text); }));
}

void LogWatch::CheckFaults() {
  // Teardown and destructor both call this; only the first call reports.
  if (std::exchange(_checked, true)) return;
  std::vector<std::string> faults = LogLines();
  std::erase_if(faults, [](const std::string& line) { return !line.starts_with("fault: "); });
  // Only neighbouring repeats are merged, so a fault raised on every frame is reported once, while
  // a, b, a stays three lines.
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());

  for (const std::string& fault : faults) {
    if (std::ranges::none_of(_expected, [&](const auto& text) { return Holds(fault, text); })) {
      ADD_FAILURE() << "Unexpected " << fault;
    }
  }
  // One fault may satisfy several texts, and one text may cover several faults.
  for (const std::string& text : _expected) {
    if (std::ranges::none_of(faults, [&](const auto& fault) { return Holds(fault, text); })) {
      ADD_FAILURE() << "No fault said: " << text;
    }
  }
}
