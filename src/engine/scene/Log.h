#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

/// The engine's log, from any thread. With one argument the text stands as it is; with more it is a format.
/// Lines begin "info: ", "warning: ", "error: " or "fault: ".
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  /// An exception that was caught and gone past. It is counted and written even while the log is switched off.
  static void Exception(const std::exception& error);

  template <class First, class... Rest>
  static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
  }

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  /// How many exceptions were logged in this run.
  static int Faults();
};

/// Runs the action; if it throws, logs that and returns false.
template <class Action>
bool Guard(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}
