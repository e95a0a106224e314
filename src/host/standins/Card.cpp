/*
 * Opens templates as cards in the persistent scene and wires their buttons. Part finds a card's
 * nodes by name, and SetText, CloseOn and SetBackButton build on it. The back key, read in Tick,
 * emits the same onClick as a press of the button, so both close the card and defer the answer in
 * one handler.
 */
#include "host/standins/Card.h"

#include "engine/scene/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "host/standins/Later.h"

namespace host {
namespace {

// Searches depth first, starting with the node itself, so the first match in child order wins when
// names repeat.
Node* FindNamed(Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (Node* child : node.Children()) {
    if (Node* match = FindNamed(*child, name)) return match;
  }
  return nullptr;
}

}  // namespace

Card& Card::Open(std::string_view name) {
  const std::string path = "StandIns/" + std::string(name);
  const Template look = Resources::LoadTemplate(path);
  if (!look) throw DataError(path + ": there is no such template");
  return Scenes::Persistent().Instantiate(look, std::string(name)).Add<Card>();
}

Node& Card::Part(std::string_view name) const {
  Node* part = FindNamed(GetNode(), name);
  if (!part) throw DataError(GetNode().Name() + ": has no part named " + std::string(name));
  return *part;
}

void Card::SetText(std::string_view part, std::string_view text) const {
  Part(part).GetInChildren<Label>()->SetText(text);
}

void Card::CloseOn(std::string_view button, std::function<void()> answer) {
  Part(button).GetInChildren<Button>()->onClick.Add(Bind([this, answer = std::move(answer)] {
    // A second press in the same frame finds the card closed, so the answer is given once.
    if (_closed) return;
    Close();
    Later(answer);
  }));
}

void Card::Close() {
  // It stays to the end of the frame, so the key that closed it does not reach the game as well.
  _closed = true;
  GetNode().Destroy();
}

void Card::Tick() {
  if (_backButton && Input::BackPressed() && !InputShield::Covers(*_backButton)) {
    _backButton->GetInChildren<Button>()->onClick.Emit();
  }
}

}  // namespace host
