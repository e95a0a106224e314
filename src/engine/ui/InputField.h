#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Label;

/// One line of text that takes typing after a tap.
class InputField : public Component, public PressHandler {
 public:
  Ref<Label> label;
  /// Optional: active while the field is empty and has no focus.
  Ref<Node> placeholder;
  int characterLimit = 32;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  friend class EventSystem;

  void OnCreate() override;
  void OnHidden() override;

  void SetFocused(bool focused);
  void Backspace();
  void Refresh();

  std::string _text;
  bool _focused = false;
};
