#pragma once

#include "engine/scene/Affine.h"
#include "engine/scene/Component.h"
#include "platform/Geometry.h"

/// Looks at the world around its node.
class Camera : public Component {
 public:
  /// How far a camera that is not orthographic stands from the world.
  static constexpr float kDistance = 10;

  bool orthographic = true;
  /// Half the height that it shows, in world units.
  float orthographicSize = 5;
  /// Degrees from top to bottom when it is not orthographic.
  float fieldOfView = 60;
  Color background;

  Camera();

  /// The first camera that is shown, or else the first that is about to be.
  static Ref<Camera> Main();
  /// What the main camera shows; without one, what a new camera at the origin would.
  static Rect MainView();

  /// Takes the world in a view to screen points.
  static Affine ToScreen(const Rect& view);

  /// Width over height.
  float Aspect() const;
  Rect View() const;
  /// Screen points are pixels, and viewport points fractions, from the bottom left.
  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
};
