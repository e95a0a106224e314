/*
 * Picks by a linear search through the colliders that OnShown has listed and OnHidden has not yet
 * removed.
 */
#include "engine/draw/Collider.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace {

PerRun<std::vector<Collider*>> shown;

}  // namespace

Ref<Collider> Collider::At(Vec2 worldPoint) {
  Collider* nearest = nullptr;
  float leastDistance = std::numeric_limits<float>::max();
  for (Collider* collider : *shown) {
    const Affine& toWorld = collider->GetNode().ToWorld();
    // The longer axis counts, so an unevenly scaled node is still picked as a disc.
    const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    const float distance = glm::distance(toWorld.origin, worldPoint);
    // The rim counts as inside, and at equal distances the one listed first wins.
    if (distance <= collider->radius * scale && distance < leastDistance) {
      leastDistance = distance;
      nearest = collider;
    }
  }
  return nearest;
}

void Collider::OnShown() { shown->push_back(this); }

void Collider::OnHidden() { std::erase(*shown, this); }
