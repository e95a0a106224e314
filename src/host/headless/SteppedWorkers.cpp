/*
 * Keeps jobs ordered by their virtual due tick and drains those that are due on one thread per
 * frame. BeginFrame joins the last thread before it moves _now, and Cancel joins before it clears.
 */
#include "host/headless/SteppedWorkers.h"

#include <cmath>

#include "engine/scene/Log.h"
#include "host/common/Ticks.h"

namespace host {

void SteppedWorkers::Run(std::function<void()> job, int delayMilliseconds) {
  const std::lock_guard lock(_mutex);
  _jobs.emplace(_now + delayMilliseconds * (kTicksPerSecond / 1000), std::move(job));
}

void SteppedWorkers::Cancel() {
  Join();
  const std::lock_guard lock(_mutex);
  _jobs.clear();
}

void SteppedWorkers::BeginFrame(double seconds) {
  Join();
  _now += std::llround(seconds * kTicksPerSecond);
  if (_jobs.empty() || _jobs.begin()->first > _now) return;

  _thread = std::jthread([this] {
    while (const std::function<void()> job = TakeDueJob()) Guard(job);
  });
  if (!overlapFrames) Join();
}

void SteppedWorkers::EndFrame() { Join(); }

// Takes the job out under the lock but leaves running it to the caller, so a job may itself call
// Run without a deadlock.
std::function<void()> SteppedWorkers::TakeDueJob() {
  const std::lock_guard lock(_mutex);
  if (_jobs.empty() || _jobs.begin()->first > _now) return nullptr;
  return std::move(_jobs.extract(_jobs.begin()).mapped());
}

void SteppedWorkers::Join() {
  if (_thread.joinable()) _thread.join();
}

}  // namespace host
