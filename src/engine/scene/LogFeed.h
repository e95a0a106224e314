#pragma once

#include <string>

#include "engine/scene/Callback.h"

struct LogLine {
  std::string severity;  ///< "info", "warning", "error" or "fault".
  std::string text;
};

/// The log as it is written, for a crash reporter or a view of it.
struct LogFeed {
  /// The listener hears of each line from now on, in the next frame and on the main thread.
  static void Listen(Callback<const LogLine&> listener);
};
