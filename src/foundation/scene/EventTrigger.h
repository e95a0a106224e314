/*
 * Turns the pointer callbacks of one node into signals looked up by event type. Listeners obtain a
 * signal through GetEvent, which creates it on first request; each handler then passes its event
 * to Raise, which emits that type's signal if there is one.
 */
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"

namespace TovixUlts::Ults {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, InitializePotentialDrag, BeginDrag, Drag, EndDrag };

/// Takes all of its node's presses and drags, and raises them as signals.
class EventTrigger : public Component, public PressHandler, public DragHandler {
 public:
  // A std::map keeps references to its entries valid while others are added, so a signal from
  // GetEvent can be held until its entry or the trigger goes.
  std::map<EventTriggerType, Signal<const PointerEvent&>> triggers;

 private:
  using enum EventTriggerType;

  void OnPointerDown(const PointerEvent& event) override { Raise(PointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerClick, event); }
  void OnInitializePotentialDrag(const PointerEvent& event) override { Raise(InitializePotentialDrag, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(EndDrag, event); }

  void Raise(EventTriggerType type, const PointerEvent& event) {
    // Uses find, not [], so an event nobody asked for adds no entry.
    if (const auto entry = triggers.find(type); entry != triggers.end()) entry->second.Emit(event);
  }
};

struct EventTriggerExtensions {
  /// The signal of that type, which is added if need be.
  static Signal<const PointerEvent&>& GetEvent(EventTrigger& trigger, EventTriggerType type) {
    return trigger.triggers[type];
  }
};

}  // namespace TovixUlts::Ults
