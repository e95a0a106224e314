#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Workers.h"

namespace host {

/// A few threads, which are started when there is first work for them.
class ThreadPool final : public platform::Workers {
 public:
  ~ThreadPool() override;

  void Run(std::function<void()> job, int delayMilliseconds) override;
  void Cancel() override;

 private:
  using Clock = std::chrono::steady_clock;

  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::multimap<Clock::time_point, std::function<void()>> _jobs;  // By when they are due.
  std::size_t _busy = 0;
  bool _cancelling = false;
  bool _stopping = false;
  std::vector<std::jthread> _threads;
};

}  // namespace host
