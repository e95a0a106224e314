/*
 * Converts positions by way of viewport fractions: world and screen points are first divided by
 * the size of what shows them, then ViewportToCanvasPosition scales the fraction to the target
 * rectangle.
 */
#include "foundation/scene/CanvasPositioningExtensions.h"

#include "engine/Engine.h"
#include "engine/scene/Random.h"
#include "platform/Screen.h"

namespace TovixUlts::Ults {

Vec2 CanvasPositioningExtensions::ViewportToCanvasPosition(const Node& rect, Vec2 viewportPosition) {
  // In a 200 by 100 rectangle, (0.75, 0.5) becomes (50, 0).
  return (viewportPosition - 0.5F) * rect.Size();
}

Vec2 CanvasPositioningExtensions::LocalPositionToViewport(const Node& rect, Vec2 localPosition) {
  // The inverse of the above. A side of length 0 gives the middle, 0.5, and avoids dividing by
  // zero.
  const auto fraction = [](float offset, float length) { return 0.5F + (length == 0 ? 0 : offset / length); };
  return {fraction(localPosition.x, rect.Size().x), fraction(localPosition.y, rect.Size().y)};
}

Vec2 CanvasPositioningExtensions::WorldPositionToViewport(const Node& rect, Vec2 worldPosition) {
  return LocalPositionToViewport(rect, rect.WorldToLocal(worldPosition));
}

Vec2 CanvasPositioningExtensions::WorldToCanvasPosition(const Node& canvas, Vec2 worldPosition, Ref<Camera> camera) {
  const Rect view = camera ? camera->View() : Camera::MainView();
  // In a view from -5 to 5, a world x of 0 is the fraction 0.5 and lands in the canvas's middle.
  return ViewportToCanvasPosition(canvas, (worldPosition - view.Min()) / view.Size());
}

Vec2 CanvasPositioningExtensions::ScreenToCanvasPosition(const Node& canvas, Vec2 screenPosition) {
  return ViewportToCanvasPosition(canvas, screenPosition / Engine::Host().screen.Size());
}

Vec2 CanvasPositioningExtensions::GetRandomWorldPositionInside(const Node& rect) {
  const Vec2 fraction{Random::Range(0.0F, 1.0F), Random::Range(0.0F, 1.0F)};
  // The point is chosen in local space and transformed last, so it follows the node's own
  // transform.
  return rect.ToWorld().Point(rect.LocalRect().Min() + fraction * rect.Size());
}

}  // namespace TovixUlts::Ults
