/*
 * Finds the main camera among those constructed and converts between world, viewport and screen
 * points. The instance conversions all rest on View, which is worked out anew from the node and
 * the screen at each call. A change of either therefore shows at once, with nothing to refresh.
 */
#include "engine/draw/Camera.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/Engine.h"
#include "engine/scene/PerRun.h"
#include "platform/Screen.h"

namespace {

constexpr float kDefaultSize = 5;

// Listed from their construction on: a canvas may ask for the view before its camera's hooks have run.
PerRun<std::vector<Ref<Camera>>> cameras;

Vec2 ScreenSize() { return Engine::Host().screen.Size(); }

Rect ViewAround(Vec2 centre, float halfHeight) {
  const Vec2 half(halfHeight * ScreenSize().x / ScreenSize().y, halfHeight);
  return Rect::Between(centre - half, centre + half);
}

bool IsSwitchedOn(const Node* node) { return !node || (node->IsActive() && IsSwitchedOn(node->Parent())); }

}  // namespace

Camera::Camera() {
  // Clears out references to cameras that are gone, so that the list does not keep growing.
  std::erase_if(*cameras, [](const Ref<Camera>& camera) { return !camera; });
  cameras->emplace_back(this);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : *cameras) {
    if (camera && camera->IsShown()) return camera;
  }
  // A camera whose hooks have not run is not shown yet, so its own switch and those of the nodes
  // above it are asked instead.
  for (const Ref<Camera>& camera : *cameras) {
    if (camera && camera->IsEnabled() && IsSwitchedOn(&camera->GetNode())) return camera;
  }
  return {};
}

Rect Camera::MainView() {
  const Ref<Camera> camera = Main();
  return camera ? camera->View() : ViewAround({0, 0}, kDefaultSize);
}

Affine Camera::ToScreen(const Rect& view) {
  // A view 10 units high on 2000 pixels gives 200 pixels a unit. The view's width is not
  // consulted, so it should have the screen's aspect.
  const float scale = ScreenSize().y / view.height;
  return {{scale, 0}, {0, scale}, ScreenSize() / 2.F - view.Center() * scale};
}

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Rect Camera::View() const {
  // Half the height seen at kDistance: 60 degrees give 10 * tan(30 degrees), about 5.77 units.
  return ViewAround(GetNode().Position(),
                    orthographic ? orthographicSize : kDistance * std::tan(glm::radians(fieldOfView) / 2));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / ScreenSize()); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToViewport(point) * ScreenSize(); }

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  const Rect view = View();
  return view.Min() + point * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return (point - view.Min()) / view.Size();
}
