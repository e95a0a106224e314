/*
 * Sorts hits in place by a two-part key, then logs them.
 */
#include "foundation/scene/PhysicsExtensions.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/Log.h"

namespace TovixUlts::Ults {

void PhysicsExtensions::SortRaycastHits(Vec2 origin, std::span<RaycastHit> hits) {
  // False sorts before true, so hits with a node lead; equal distances keep their order.
  std::ranges::stable_sort(
      hits, {}, [&](const RaycastHit& hit) { return std::pair(!hit.node, glm::distance(origin, hit.point)); });
  // Nodeless hits are last, so the first one ends the log.
  for (std::size_t i = 0; i < hits.size() && hits[i].node; ++i) Log::Info("{}: {}", i, hits[i].node->Name());
}

}  // namespace TovixUlts::Ults
