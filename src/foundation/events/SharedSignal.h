#pragma once

#include <mutex>
#include <vector>

#include "engine/scene/Signal.h"

namespace TovixUlts {

/// A signal that is raised on the main thread, and that any thread may subscribe to and leave.
class SharedSignal {
 public:
  void Add(Action listener);
  void Remove(Action listener);

  // Main thread only.
  bool HasListeners();
  void Emit();

 private:
  struct Change {
    Action listener;
    bool adds;
  };

  void ApplyChanges();

  std::mutex _mutex;
  std::vector<Change> _changes;  // Only the main thread may ask whether an owner lives, so changes wait for it here.
  Signal<> _signal;
};

}  // namespace TovixUlts
