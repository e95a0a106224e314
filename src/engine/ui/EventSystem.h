#pragma once

#include "engine/scene/Component.h"

namespace platform {
struct InputEvent;
}

/// Routes the pointer to handlers, and typing to the focused field.
class EventSystem {
 public:
  static void Handle(const platform::InputEvent& event);
};

/// While shown, keeps the pointer and the back key from every canvas that draws below its own, and from the world.
class InputShield : public Component {
 public:
  /// Code that polls Input asks this about its own node.
  static bool Covers(const Node& node);
};
