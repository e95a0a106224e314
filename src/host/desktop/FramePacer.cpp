#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {

void FramePacer::Sleep(int framesPerSecond) {
  // Frames that were missed are not made up for in a rush.
  _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
  std::this_thread::sleep_until(_due);
}

double FramePacer::Lap() {
  const Clock::time_point before = std::exchange(_lap, Clock::now());
  return before == Clock::time_point() ? 0 : std::chrono::duration<double>(_lap - before).count();
}

}  // namespace host
