#pragma once

#include "platform/Geometry.h"

namespace platform {
struct InputEvent;
}

/// The pointer and the back key as of this frame, for those who poll.
class Input {
 public:
  /// Screen pixels from the bottom left.
  static Vec2 PointerPosition();
  static bool PointerReleased();
  static bool BackPressed();

 private:
  friend class Engine;
  static void BeginFrame();
  static void Record(const platform::InputEvent& event);
};
