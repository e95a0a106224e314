/*
 * Drains SDL's queue and sorts each event by type: pointer, key and text events are pushed as
 * InputEvents on the inherited queue, while closing sets a flag that the owner has to ask for. The
 * pressed, focused and minimised flags remember what was last reported, which keeps doubled
 * signals from reaching the game twice.
 */
#include "host/desktop/WindowControls.h"

#include "host/desktop/Window.h"

namespace host {
namespace {

using Kind = platform::InputEvent::Kind;

/// A signal that lands on another thread does not wake this one.
constexpr int kLongestWaitMilliseconds = 250;

}  // namespace

void WindowControls::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
}

void WindowControls::Wait() {
  // Given no place to put it, SDL leaves the event in its queue, so Pump still finds it.
  SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
  Pump();
}

void WindowControls::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TakeButton(event.button);
    case SDL_MOUSEMOTION:
      if (_pressed) Push({Kind::Move, _window.PointAt(event.motion.x, event.motion.y)});
      return;
    case SDL_MOUSEWHEEL:
      return Push({Kind::Wheel,
                   _window.PointAt(event.wheel.mouseX, event.wheel.mouseY),
                   {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
      return TakeKey(event.key);
    case SDL_TEXTINPUT:
      return Push({.kind = Kind::Text, .text = event.text.text});
    case SDL_WINDOWEVENT:
      return TakeWindow(event.window);
    case SDL_QUIT:
      _quit = true;
      return;
    default:
      return;
  }
}

void WindowControls::TakeButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  const Vec2 point = _window.PointAt(event.x, event.y);
  const bool inMargin = !_window.SafeArea().Contains(point);
  // A press in the margin leaves _pressed false, so its release is dropped too. A release in the
  // margin does pass, or a drag that ends out there would hold the finger down for good.
  if (event.button != SDL_BUTTON_LEFT || down == _pressed || (down && inMargin)) return;
  _pressed = down;
  Push({down ? Kind::Press : Kind::Release, point});
}

void WindowControls::TakeKey(const SDL_KeyboardEvent& event) {
  // A held Escape goes back once, while a held Backspace keeps repeating.
  if (event.keysym.sym == SDLK_ESCAPE && event.repeat == 0) Push({Kind::Back});
  if (event.keysym.sym == SDLK_BACKSPACE) Push({Kind::Backspace});
}

void WindowControls::TakeWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Change(_focused, event.event == SDL_WINDOWEVENT_FOCUS_GAINED, Kind::Focus);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return Change(_minimised, true, Kind::Pause);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return Change(_minimised, false, Kind::Pause);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return _window.FollowSize();
    default:
      return;
  }
}

void WindowControls::Change(bool& state, bool on, Kind kind) {
  // Minimised and then hidden gives one Pause with on set: the second exchange finds true already
  // there.
  if (std::exchange(state, on) != on) Push({.kind = kind, .on = on});
}

}  // namespace host
