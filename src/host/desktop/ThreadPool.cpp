/*
 * Runs jobs on up to four threads, which share one queue sorted by due time. _mutex guards all the
 * state, and _changed wakes workers for new jobs as well as Cancel when a job is done.
 */
#include "host/desktop/ThreadPool.h"

#include "engine/scene/Log.h"

namespace host {
namespace {

constexpr std::size_t kMostThreads = 4;

}  // namespace

ThreadPool::~ThreadPool() {
  Cancel();
  const std::lock_guard lock(_mutex);
  _stopping = true;
  _changed.notify_all();
}

void ThreadPool::Run(std::function<void()> job, int delayMilliseconds) {
  const std::lock_guard lock(_mutex);
  if (_cancelling) return;
  _jobs.emplace(Clock::now() + std::chrono::milliseconds(delayMilliseconds), std::move(job));
  // Delayed jobs count too: with one thread busy and one job queued, 1 + 1 exceeds one thread, so
  // a second starts.
  if (_threads.size() < std::min(_busy + _jobs.size(), kMostThreads)) _threads.emplace_back([this] { Work(); });
  _changed.notify_all();
}

void ThreadPool::Cancel() {
  std::unique_lock lock(_mutex);
  _jobs.clear();
  _cancelling = true;
  _changed.wait(lock, [this] { return _busy == 0; });
  _cancelling = false;
}

void ThreadPool::Work() {
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    if (_jobs.empty()) {
      _changed.wait(lock);
    } else if (const Clock::time_point due = _jobs.begin()->first; due > Clock::now()) {
      _changed.wait_until(lock, due);
    } else {
      auto taken = _jobs.extract(_jobs.begin());
      ++_busy;
      lock.unlock();
      Guard(taken.mapped());
      // Destroys what the job captured while _busy still counts it, so Cancel waits for that too,
      // and without holding the lock.
      taken = {};
      lock.lock();
      --_busy;
      _changed.notify_all();
    }
  }
}

}  // namespace host
