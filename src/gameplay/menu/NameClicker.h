#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Label;

namespace ProjectTemplate {

class ClueItem;

/// On a clue's text: tells the row which name was tapped.
class NameClicker : public Component, public PressHandler {
 public:
  // Set by the template.
  Ref<Label> _text;
  Ref<ClueItem> item;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ProjectTemplate
