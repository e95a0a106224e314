#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {
class RecordingSystem;
}

/// A fixture's eye on the log, over all the runs of a test.
class LogWatch {
 public:
  explicit LogWatch(const host::RecordingSystem& system) : _system(system) {}

  /// Lines begin "info: ", "warning: ", "error: " or "fault: ".
  std::vector<std::string> LogLines() const;
  /// How many lines hold the text.
  int TimesLogged(std::string_view text) const;
  bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }
  /// The test must, before it ends, cause one or more caught exceptions whose lines hold the text.
  void ExpectFault(std::string text) { _expected.push_back(std::move(text)); }

 protected:
  /// Fails the test for each fault that was not expected, and each expected one that did not come.
  void CheckFaults();

 private:
  const host::RecordingSystem& _system;
  std::vector<std::string> _expected;
  bool _checked = false;
};
