/*
 * Gathers pointer and back key events for polling. BeginFrame has to come before a frame's Record
 * calls, or it would wipe what they noted.
 */
#include "engine/scene/Input.h"

#include "engine/scene/PerRun.h"
#include "platform/Controls.h"

namespace {

struct Polled {
  Vec2 pointer{0, 0};
  bool released = false, back = false;
};

PerRun<Polled> polled;

}  // namespace

Vec2 Input::PointerPosition() { return polled->pointer; }

bool Input::PointerReleased() { return polled->released; }

bool Input::BackPressed() { return polled->back; }

// The pointer keeps its last position, as no event may come in this frame.
void Input::BeginFrame() { polled->released = polled->back = false; }

void Input::Record(const platform::InputEvent& event) {
  using enum platform::InputEvent::Kind;
  if (event.kind == Press || event.kind == Move || event.kind == Release) polled->pointer = event.position;
  if (event.kind == Release) polled->released = true;
  if (event.kind == Back) polled->back = true;
}
