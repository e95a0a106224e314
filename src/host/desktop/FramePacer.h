#pragma once

#include <chrono>

namespace host {

/// Spaces frames evenly, and sleeps between them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due.
  void Sleep(int framesPerSecond);
  /// The seconds since the last call; 0 at the first.
  double Lap();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _due, _lap;
};

}  // namespace host
