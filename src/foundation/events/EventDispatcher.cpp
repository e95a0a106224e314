/*
 * Keeps a list of listeners for each event and calls them when the event is posted. A post first
 * copies its listeners onto a shared stack, so listeners may register, remove or post again while
 * it runs. Empty registrations are pruned on registering and on request, not while posting.
 */
#include "foundation/events/EventDispatcher.h"

#include <algorithm>
#include <map>

#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"

namespace ZazeVaze {
namespace {

PerRun<std::map<EventID, std::vector<EventListener>>> _listenersDict;

// The listeners of the posts under way, the innermost last. Its room is kept, so that a post allocates nothing.
PerRun<std::vector<EventListener>> snapshots;

void WarnOfNoListener(EventID eventID) {
  Log::Warning("RemoveListener, event : {}, no listener found", NameOf(eventID));
}

bool IsOrphan(const EventListener& listener) { return !listener; }

}  // namespace

void EventDispatcher::RegisterListener(EventID eventID, EventListener callback) {
  std::vector<EventListener>& listeners = (*_listenersDict)[eventID];
  // Pruning here keeps dead registrations from piling up under an event that is registered for
  // again and again.
  std::erase_if(listeners, IsOrphan);
  listeners.push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, Component* sender, const Args& param) {
  const auto entry = _listenersDict->find(eventID);
  if (entry == _listenersDict->end()) return;

  // A nested post appends its copies after this point and cuts them off again, so the outer post's
  // range stays intact.
  const std::size_t first = snapshots->size();
  snapshots->insert(snapshots->end(), entry->second.begin(), entry->second.end());
  for (std::size_t i = first, end = snapshots->size(); i < end; ++i) {
    // Taken out by value and by index, because a nested post may grow the vector and move its
    // elements while the listener runs.
    const EventListener listener = std::move((*snapshots)[i]);
    // RemoveListener looks the event up afresh, since the listener may have changed or erased the
    // entry found above.
    if (!Guard([&] { listener(sender, param); })) RemoveListener(eventID, listener);
  }
  snapshots->resize(first);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventListener& callback) {
  const auto entry = _listenersDict->find(eventID);
  if (entry == _listenersDict->end()) return WarnOfNoListener(eventID);

  std::vector<EventListener>& listeners = entry->second;
  // When the event has other listeners but not this one, nothing happens and no warning is logged.
  if (const auto match = std::ranges::find(listeners, callback); match != listeners.end()) listeners.erase(match);
  // An event without listeners loses its entry, so a later removal for it warns.
  if (listeners.empty()) _listenersDict->erase(entry);
}

void EventDispatcher::RemoveListener(EventID eventID) {
  if (_listenersDict->erase(eventID) == 0) WarnOfNoListener(eventID);
}

void EventDispatcher::RemoveRedundancies() {
  for (auto& [eventID, listeners] : *_listenersDict) std::erase_if(listeners, IsOrphan);
  std::erase_if(*_listenersDict, [](const auto& entry) { return entry.second.empty(); });
}

void EventDispatcher::ClearAllListener() { _listenersDict->clear(); }

}  // namespace ZazeVaze
