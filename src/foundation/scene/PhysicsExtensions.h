#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace TovixUlts::Ults {

struct RaycastHit {
  Vec2 point{0, 0};
  Ref<Node> node;
};

struct PhysicsExtensions {
  /// Nearest first, and hits on nothing last. The order is logged.
  static void SortRaycastHits(Vec2 origin, std::span<RaycastHit> hits);
};

}  // namespace TovixUlts::Ults
