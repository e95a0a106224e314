#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/Args.h"
#include "foundation/events/EventID.h"

namespace ZazeVaze {

using ZazeVazeSample::EventID;

/// Takes `(Component* sender, const Args& args)`, or nothing. The sender may be null.
using EventListener = Callback<Component*, const Args&>;

/// The process-wide event bus, for the main thread. A registration ends with the component it is bound to.
struct EventDispatcher {
  /// A listener registered twice is called twice.
  static void RegisterListener(EventID eventID, EventListener callback);
  /// Calls, in order, those who were registered when the post began. One that throws is logged and removed.
  static void PostEvent(EventID eventID, Component* sender, const Args& param = {});
  /// Removes the first equal registration.
  static void RemoveListener(EventID eventID, const EventListener& callback);
  /// Removes all of the event's listeners.
  static void RemoveListener(EventID eventID);
  /// Drops the registrations that are empty or whose component is gone.
  static void RemoveRedundancies();
  static void ClearAllListener();
};

/// The bus as components use it: `RegisterListener(EventID::UpdateData, Bind(&Counter::Refresh))`.
inline namespace EventDispatcherExtension {

inline void RegisterListener(EventID eventID, EventListener callback) {
  EventDispatcher::RegisterListener(eventID, std::move(callback));
}
inline void RemoveListener(EventID eventID, const EventListener& callback) {
  EventDispatcher::RemoveListener(eventID, callback);
}
inline void RemoveListener(EventID eventID) { EventDispatcher::RemoveListener(eventID); }
inline void PostEvent(Component& sender, EventID eventID, const Args& param = {}) {
  EventDispatcher::PostEvent(eventID, &sender, param);
}

}  // namespace EventDispatcherExtension
}  // namespace ZazeVaze

// Beside EventID, argument-dependent look-up finds them from any namespace.
namespace ZazeVazeSample {
using ZazeVaze::PostEvent;
using ZazeVaze::RegisterListener;
using ZazeVaze::RemoveListener;
}  // namespace ZazeVazeSample
