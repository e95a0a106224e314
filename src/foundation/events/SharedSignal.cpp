/*
 * Queues subscriptions from any thread under a mutex, and applies them to the inner signal when
 * the main thread emits or asks for listeners.
 */
#include "foundation/events/SharedSignal.h"

namespace TovixUlts {

void SharedSignal::Add(Action listener) {
  const std::scoped_lock lock(_mutex);
  _changes.push_back({std::move(listener), true});
}

void SharedSignal::Remove(Action listener) {
  const std::scoped_lock lock(_mutex);
  _changes.push_back({std::move(listener), false});
}

bool SharedSignal::HasListeners() {
  ApplyChanges();
  return _signal.HasListeners();
}

void SharedSignal::Emit() {
  ApplyChanges();
  // The mutex is free again here, so a listener may call Add or Remove; that change waits for the
  // next Emit or HasListeners.
  _signal.Emit();
}

void SharedSignal::ApplyChanges() {
  const std::scoped_lock lock(_mutex);
  // Applied in the order queued, so an Add followed by its Remove leaves nothing behind.
  for (Change& change : _changes) {
    if (change.adds) {
      _signal.Add(std::move(change.listener));
    } else {
      _signal.Remove(change.listener);
    }
  }
  _changes.clear();
}

}  // namespace TovixUlts
