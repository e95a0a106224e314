/*
 * Keeps the started routines in one list and steps them once a frame until they end, throw, are
 * stopped, or lose their host or owner. Start runs a routine up to its first wait before it
 * returns the handle; Update steps the list and then sweeps out what is over.
 */
#include "engine/scene/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"

/// Stopping only marks it, since a routine may be stopped from inside itself.
class RunningRoutine : public Object {
 public:
  RunningRoutine(Routine routine, ObjectId host, ObjectId owner)
      : _routine(std::move(routine)), _host(host), _owner(owner) {}

  bool IsRunning() const { return !_stopped && _host.IsAlive() && _owner.IsAlive(); }
  bool RunsOn(const Component& host) const { return _host == host.Id(); }
  void Stop() { _stopped = true; }

  void Step() {
    // Stays false when the routine throws out of the guarded call, so a failed routine is stopped
    // just like a finished one.
    bool goesOn = false;
    if (IsRunning()) Guard([&] { goesOn = _routine.Step(); });
    if (!goesOn) Stop();
  }

 private:
  Routine _routine;
  ObjectId _host, _owner;
  bool _stopped = false;
};

namespace {

PerRun<std::vector<std::unique_ptr<RunningRoutine>>> routines;

}  // namespace

bool RoutineHandle::IsRunning() const { return _routine && _routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (_routine) _routine->Stop();
}

RoutineHandle Scheduler::Start(Routine routine, const Component& host, const Object& owner) {
  // The reference is to the heap object, not to the list's slot, so it holds even if this first
  // step starts more routines and the list reallocates.
  RunningRoutine& running =
      *routines->emplace_back(std::make_unique<RunningRoutine>(std::move(routine), host.Id(), owner.Id()));
  running.Step();
  return RoutineHandle(running);
}

void Scheduler::StopAll(const Component& host) {
  for (const auto& routine : *routines) {
    if (routine->RunsOn(host)) routine->Stop();
  }
}

void Scheduler::Update() {
  // The count is taken beforehand: a routine started during the pass has had its first step in
  // Start and waits for the next frame. Indexing, unlike iterators, survives the growth of the
  // list.
  for (std::size_t i = 0, count = routines->size(); i < count; ++i) (*routines)[i]->Step();
  Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(*routines, [](const auto& routine) { return !routine->IsRunning(); });
}
