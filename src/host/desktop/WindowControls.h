#pragma once

#include <SDL_events.h>

#include "host/common/EventQueue.h"

namespace host {

class Window;

/// Turns a window's events into a phone's: the mouse is the finger, Escape the back key, minimising a pause.
class WindowControls final : public EventQueue {
 public:
  explicit WindowControls(Window& window) : _window(window) {}

  /// Takes in all that has happened.
  void Pump();
  /// The same, after sleeping until something does.
  void Wait();

  /// The window was closed, or the process was asked to end.
  bool WantsToQuit() const { return _quit; }
  bool IsMinimised() const { return _minimised; }

 private:
  void Take(const SDL_Event& event);
  void TakeButton(const SDL_MouseButtonEvent& event);
  void TakeKey(const SDL_KeyboardEvent& event);
  void TakeWindow(const SDL_WindowEvent& event);
  void Change(bool& state, bool on, platform::InputEvent::Kind kind);

  Window& _window;
  bool _pressed = false;
  bool _focused = true;
  bool _minimised = false;
  bool _quit = false;
};

}  // namespace host
