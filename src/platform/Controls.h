#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, Back, Text, Backspace, Focus, Pause };

  Kind kind = Kind::Move;
  Vec2 position{};   ///< Pointer events: pixels from the bottom left.
  Vec2 wheel{};      ///< Notches; y is positive away from the player.
  std::string text;  ///< Text: UTF-8.
  bool on = false;   ///< Focus and Pause: the new state.
};

/// The pointer, the keys and the app's comings and goings.
class Controls {
 public:
  virtual ~Controls() = default;

  /// The oldest event that has not been handed out yet.
  virtual std::optional<InputEvent> Poll() = 0;
};

}  // namespace platform
