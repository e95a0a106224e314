#include "foundation/events/EventDispatcher.h"

#include <algorithm>
#include <map>

#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"

namespace ZazeVaze {
namespace {

PerRun<std::map<EventID, std::vector<EventListener>>> listenersDict;

// The listeners of the posts under way, the innermost last. Its room is kept, so that a post allocates nothing.
PerRun<std::vector<EventListener>> snapshots;

void WarnOfNoListener(EventID eventID) {
  Log::Warning("RemoveListener, event : {}, no listener found", NameOf(eventID));
}

bool IsOrphan(const EventListener& listener) { return !listener; }

}  // namespace

void EventDispatcher::RegisterListener(EventID eventID, EventListener callback) {
  std::vector<EventListener>& listeners = (*listenersDict)[eventID];
  std::erase_if(listeners, IsOrphan);
  listeners.push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, Component* sender, const Args& param) {
  const auto entry = listenersDict->find(eventID);
  if (entry == listenersDict->end()) return;

  const std::size_t first = snapshots->size();
  snapshots->insert(snapshots->end(), entry->second.begin(), entry->second.end());
  for (std::size_t i = first, end = snapshots->size(); i < end; ++i) {
    const EventListener listener = std::move((*snapshots)[i]);
    if (!Guard([&] { listener(sender, param); })) RemoveListener(eventID, listener);
  }
  snapshots->resize(first);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventListener& callback) {
  const auto entry = listenersDict->find(eventID);
  if (entry == listenersDict->end()) return WarnOfNoListener(eventID);

  std::vector<EventListener>& listeners = entry->second;
  if (const auto match = std::ranges::find(listeners, callback); match != listeners.end()) listeners.erase(match);
  if (listeners.empty()) listenersDict->erase(entry);
}

void EventDispatcher::RemoveListener(EventID eventID) {
  if (listenersDict->erase(eventID) == 0) WarnOfNoListener(eventID);
}

void EventDispatcher::RemoveRedundancies() {
  for (auto& [eventID, listeners] : *listenersDict) std::erase_if(listeners, IsOrphan);
  std::erase_if(*listenersDict, [](const auto& entry) { return entry.second.empty(); });
}

void EventDispatcher::ClearAllListener() { listenersDict->clear(); }

}  // namespace ZazeVaze
