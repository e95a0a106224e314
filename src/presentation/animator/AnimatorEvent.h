/*
 * Passes each posted event name on to all listeners through one Signal. Names are not filtered
 * here, so a listener has to compare the text itself.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace TovixUlts {

/// Relays the named events of animation clips.
class AnimatorEvent : public Component {
 public:
  using Listener = Callback<const std::string&>;

  Signal<const std::string&> TrackEvent;

  void InvokePostEvent(const std::string& eventName) { TrackEvent.Emit(eventName); }
  void InvokeRegistEvent(Listener callBack) { TrackEvent.Add(std::move(callBack)); }
  void InvokeRemoveEvent(const Listener& callBack) { TrackEvent.Remove(callBack); }
};

}  // namespace TovixUlts
