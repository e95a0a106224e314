#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

/// A disc around its node that can be picked in the world.
class Collider : public Component {
 public:
  std::string tag;
  float radius = 0.5F;

  /// Of the shown colliders that hold the point, the one whose centre is nearest.
  static Ref<Collider> At(Vec2 worldPoint);

 private:
  void OnShown() override;
  void OnHidden() override;
};
