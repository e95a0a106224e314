#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

/// Another program, running or ended. One that outlasts this object is killed.
class Process {
 public:
  /// In `environment`, "NAME=value" sets a variable and "NAME" takes it away.
  explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {},
                   std::string_view input = "");
  ~Process();

  /// The path of one of the project's own programs.
  static std::string Built(const std::string& name);

  void Signal(int number) const;
  bool HasEnded();
  /// Waits for its end. A signal gives 128 and its number, as in a shell; -1 means that it would not end.
  int ExitCode();
  std::string Output() const;
  std::string Errors() const;

 private:
  TemporaryFolder _streams;
  int _id = 0;
  std::optional<int> _exitCode;
};

/// Waits, in real time and with much patience, for something that another process or thread does.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
