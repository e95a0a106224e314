#pragma once

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"

namespace TovixUlts::Ults {

/// Between the world, the screen and UI rectangles. A viewport position is a fraction from the bottom left, and a
/// local one is measured from the rectangle's pivot, which is taken to be in its middle.
struct CanvasPositioningExtensions {
  static Vec2 ViewportToCanvasPosition(const Node& rect, Vec2 viewportPosition);
  static Vec2 LocalPositionToViewport(const Node& rect, Vec2 localPosition);
  static Vec2 WorldPositionToViewport(const Node& rect, Vec2 worldPosition);
  /// As seen by the camera; the main one when none is given.
  static Vec2 WorldToCanvasPosition(const Node& canvas, Vec2 worldPosition, Ref<Camera> camera = {});
  static Vec2 ScreenToCanvasPosition(const Node& canvas, Vec2 screenPosition);
  static Vec2 GetRandomWorldPositionInside(const Node& rect);
};

}  // namespace TovixUlts::Ults
