/*
 * Turns platform input into handler calls on the nodes under the pointer. A press collects its
 * receivers into the one shared gesture; moves may turn it into a drag, and the release ends it
 * with either the end of the drag or a possible click. Text and backspace go to the focused field
 * instead, and the wheel to whatever lies under the pointer. Shown InputShields make HitAt ignore
 * what their canvases cover.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "platform/Controls.h"
#include "platform/Screen.h"

namespace {

// Of the screen's height: about a millimetre on a phone, and more than a mouse slips during a click.
constexpr float kDragThreshold = 1.0F / 130;

/// The components that one kind of event goes to, all on one node.
template <class Handler>
class Receivers {
 public:
  Receivers() = default;
  explicit Receivers(const Node* hit) {
    // The climb ends at the nearest node with a shown handler, so nodes further up hear nothing of
    // the event. If that node has several handlers, all of them are told.
    for (const Node* node = hit; node != nullptr && _components.empty(); node = node->Parent()) {
      for (const auto& component : node->Components()) {
        if (component->IsShown() && dynamic_cast<Handler*>(component.get())) _components.emplace_back(*component);
      }
    }
  }

  bool operator==(const Receivers&) const = default;
  bool AnyShown() const {
    return std::ranges::any_of(_components, [](const auto& component) { return component && component->IsShown(); });
  }

  template <class Argument>
  void Tell(void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) const {
    Call(method, argument, false);
  }
  /// What ends a gesture reaches the hidden too, or they would be shown again in the middle of it.
  void Release(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) const {
    Call(method, event, true);
  }

 private:
  void Call(auto method, const auto& argument, bool evenHidden) const {
    for (const Ref<Component>& component : _components) {
      // Checked anew for each component, since a handler called before it may have destroyed or
      // hidden it.
      if (!component || !(evenHidden || component->IsShown())) continue;
      Guard([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
    }
  }

  std::vector<Ref<Component>> _components;
};

/// From a press to its release.
struct Gesture {
  PointerEvent event;
  Receivers<PressHandler> pressed;
  Receivers<DragHandler> dragged;
  // Once this is true, the pressed receivers have been released and emptied, so a drag cannot end
  // in a click.
  bool dragging = false;
};

PerRun<Gesture> gesture;
PerRun<Ref<InputField>> focused;
PerRun<std::vector<Ref<InputShield>>> shields;

const Node* HitAt(Vec2 position) {
  std::vector<Ref<Node>> hits;
  Renderer::Raycast(position, hits);
  // Only the foremost hit counts. When a shield covers it the result is null, and nothing further
  // back is tried.
  return hits.empty() || InputShield::Covers(*hits.front()) ? nullptr : hits.front().Get();
}

void Move(Vec2 position) {
  PointerEvent& event = gesture->event;
  if (position == event.position) return;
  // Until a drag begins, the delta runs from the press, so slow movement adds up. On a screen 2340
  // high the threshold is 18: two moves of 10 in one direction start a drag, whose first delta is
  // the full 20. After that it runs from the last position.
  event.delta = position - (gesture->dragging ? event.position : event.pressPosition);
  event.position = position;

  if (!gesture->dragging) {
    const float threshold = kDragThreshold * Engine::Host().screen.Size().y;
    // Without a shown drag handler the press stays a press however far the pointer goes, and may
    // still click if it is released over the same receivers.
    if (glm::length(event.delta) < threshold || !gesture->dragged.AnyShown()) return;
    gesture->dragging = true;
    // The pressed receivers get their release before the drag begins, and emptying them keeps End
    // from releasing them again.
    std::exchange(gesture->pressed, {}).Release(&PressHandler::OnPointerUp, event);
    gesture->dragged.Tell(&DragHandler::OnBeginDrag, event);
  }
  gesture->dragged.Tell(&DragHandler::OnDrag, event);
}

void End(bool mayClick) {
  // The shared gesture is emptied before any handler runs, so a handler that leads back here finds
  // nothing left to end.
  const Gesture ended = std::exchange(*gesture, {});
  ended.pressed.Release(&PressHandler::OnPointerUp, ended.event);
  if (ended.dragging) {
    ended.dragged.Release(&DragHandler::OnEndDrag, ended.event);
  } else if (mayClick && ended.pressed == Receivers<PressHandler>(HitAt(ended.event.position))) {
    // Reached only when the nearest press handlers under the release are the same as those under
    // the press. They may be hit through different children of one button.
    ended.pressed.Tell(&PressHandler::OnPointerClick, ended.event);
  }
}

void Press(Vec2 position) {
  End(false);  // The release of the last press may have been lost with the focus.
  // Comes before the new press is told, so a handler that takes the focus in OnPointerDown keeps
  // it.
  EventSystem::Focus(nullptr);
  const Node* hit = HitAt(position);
  *gesture = {{position, position}, Receivers<PressHandler>(hit), Receivers<DragHandler>(hit)};
  gesture->pressed.Tell(&PressHandler::OnPointerDown, gesture->event);
  gesture->dragged.Tell(&DragHandler::OnInitializePotentialDrag, gesture->event);
}

}  // namespace

void EventSystem::Handle(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  InputField* field = focused->Get();
  if (event.kind == Kind::Press) Press(event.position);
  // A release also moves first, so that its final position reaches the drag, or even starts one,
  // before End decides about the click.
  if (event.kind == Kind::Move || event.kind == Kind::Release) Move(event.position);
  if (event.kind == Kind::Release) End(true);
  if (event.kind == Kind::Wheel) {
    Receivers<WheelHandler>(HitAt(event.position)).Tell(&WheelHandler::OnWheel, event.wheel);
  }
  if (event.kind == Kind::Text && field != nullptr) field->SetText(field->Text() + event.text);
  if (event.kind == Kind::Backspace && field != nullptr) field->Backspace();
}

void EventSystem::Focus(InputField* field) {
  // The new field is stored before the old one is told, so the old one's SetFocused already sees
  // the change. Focusing the same field again tells it false and then true.
  if (const Ref<InputField> last = std::exchange(*focused, field)) last->SetFocused(false);
  if (field != nullptr) field->SetFocused(true);
}

bool EventSystem::IsInteractable(const Node& node) {
  const auto* group = node.Find<CanvasGroup>();
  // A group further down cannot lift the ban of one above: every group up to the root must allow
  // it.
  return (group == nullptr || group->interactable) && (node.Parent() == nullptr || IsInteractable(*node.Parent()));
}

bool InputShield::Covers(const Node& node) {
  return std::ranges::any_of(*shields, [&](const Ref<InputShield>& shield) {
    const Ref<Canvas> own = shield->GetNode().GetInParent<Canvas>();
    const Ref<Canvas> other = node.GetInParent<Canvas>();
    // A node on the shield's own canvas stays reachable, as does one on a canvas that the shield's
    // does not draw above. If either has no canvas, the node counts as covered.
    return !own || !other || (own != other && own->DrawsAbove(*other));
  });
}

// A shield is listed just while it is shown, so hiding or destroying it opens what it covered.
void InputShield::OnShown() { shields->emplace_back(this); }

void InputShield::OnHidden() { std::erase(*shields, Ref(*this)); }
