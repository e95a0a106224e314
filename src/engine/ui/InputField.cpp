/*
 * Keeps the typed text as UTF-8 and copies it into the label through Refresh after each change of
 * text or focus.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte begins a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void InputField::SetText(std::string text) {
  _text.clear();
  int characters = 0;
  for (const char byte : text) {
    // The limit counts characters, not bytes, and the cut falls before a first byte, so no
    // character is split.
    if (StartsCharacter(byte) && ++characters > characterLimit) break;
    _text += byte;
  }
  Refresh();
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
  if (EventSystem::IsInteractable(GetNode())) EventSystem::Focus(this);
}

void InputField::OnCreate() { Refresh(); }

void InputField::OnHidden() {
  if (_focused) EventSystem::Focus(nullptr);
}

void InputField::SetFocused(bool focused) {
  _focused = focused;
  Refresh();
}

// Continuation bytes go first, then the byte that starts the character: C3 A9 goes in one step.
void InputField::Backspace() {
  while (!_text.empty() && !StartsCharacter(_text.back())) _text.pop_back();
  if (!_text.empty()) _text.pop_back();
  Refresh();
}

void InputField::Refresh() {
  label->SetText(_focused ? _text + "|" : _text);
  if (placeholder) placeholder->SetActive(_text.empty() && !_focused);
}
