#pragma once

#include "engine/scene/Component.h"

class InputField;

namespace platform {
struct InputEvent;
}

/// Routes the pointer to handlers, and typing to the focused field.
class EventSystem {
 public:
  static void Handle(const platform::InputEvent& event);
  /// Gives a field the keyboard; null takes it away.
  static void Focus(InputField* field);
  /// False under a group that is not interactable.
  static bool IsInteractable(const Node& node);
};

/// While shown, keeps the pointer and the back key from every canvas that draws below its own, and from the world.
class InputShield : public Component {
 public:
  /// Code that polls Input asks this about its own node.
  static bool Covers(const Node& node);

 private:
  void OnShown() override;
  void OnHidden() override;
};
