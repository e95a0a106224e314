#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Workers.h"

namespace host {

/// Runs jobs on a real thread, but one after another and between frames, so that a run repeats. Delays are virtual.
class SteppedWorkers final : public platform::Workers {
 public:
  /// Runs the jobs during the frame instead, where ThreadSanitizer can see them race. Such runs need not repeat.
  bool overlapFrames = false;

  void Run(std::function<void()> job, int delayMilliseconds) override;
  void Cancel() override;

  /// Lets time pass and starts the jobs that are due.
  void BeginFrame(double seconds);
  void EndFrame();

 private:
  std::function<void()> TakeDueJob();
  void Join();

  std::mutex _mutex;
  std::multimap<std::int64_t, std::function<void()>> _jobs;  // By the tick at which they are due.
  std::int64_t _now = 0;
  std::jthread _thread;
};

}  // namespace host
