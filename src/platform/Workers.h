#pragma once

#include <functional>

namespace platform {

/// Threads for work that must not hold up a frame. May be called from any thread.
class Workers {
 public:
  virtual ~Workers() = default;

  /// Runs the job on a worker thread, after the delay in real time.
  virtual void Run(std::function<void()> job, int delayMilliseconds = 0) = 0;
  /// Drops the jobs that have not begun and waits for the others.
  virtual void Cancel() = 0;
};

}  // namespace platform
