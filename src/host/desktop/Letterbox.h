#pragma once

#include <cmath>

#include "platform/Geometry.h"

namespace host {

/// Where the game's screen lies in a window of another shape: as large as fits, in the middle, on whole pixels.
struct Letterbox {
  Rect area;        ///< The window's pixels, from its top left.
  float scale = 1;  ///< The window's pixels to one of the screen's.

  static Letterbox Fit(Vec2 screen, Vec2 window) {
    // A window that has the screen's shape but for rounding gets no margin.
    const float byHeight = window.y / screen.y;
    const float scale = std::round(screen.x * byHeight) <= window.x ? byHeight : window.x / screen.x;
    const float width = std::round(screen.x * scale), height = std::round(screen.y * scale);
    return {{std::floor((window.x - width) / 2), std::floor((window.y - height) / 2), width, height}, scale};
  }

  /// Both count from the top left.
  Vec2 ToWindow(Vec2 screenPoint) const { return area.Min() + screenPoint * scale; }
  Vec2 ToScreen(Vec2 windowPoint) const { return (windowPoint - area.Min()) / scale; }
};

}  // namespace host
