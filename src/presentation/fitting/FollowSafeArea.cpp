/*
 * Scales and moves a node to match a safe panel, when created, when shown, and whenever that
 * panel's own component posts SafeAreaChange.
 */
#include "presentation/fitting/FollowSafeArea.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/Node.h"
#include "foundation/events/EventDispatcher.h"

namespace TovixUlts::UI_Utility {

using ZazeVaze::EventID;

void FollowSafeArea::Follow() {
  const Vec2 ratio = _rectSafe->Size() / _rectFull->Size();
  // The smaller ratio wins, so both followed sides fit, and 1 caps it so the node never grows.
  // Ratios of 1 and 0.9 give 0.9.
  const float scale = std::min({1.0F, _followX ? ratio.x : 1, _followY ? ratio.y : 1});
  if (glm::distance(GetNode().Scale(), Vec2(scale)) < 1e-5F) return;
  GetNode().SetScale(scale);
  GetNode().SetPosition(_rectSafe->Position());
}

void FollowSafeArea::OnShown() {
  RegisterListener(EventID::SafeAreaChange, Bind(&FollowSafeArea::OnSafeAreaChange));
  Follow();
}

void FollowSafeArea::OnHidden() { RemoveListener(EventID::SafeAreaChange, Bind(&FollowSafeArea::OnSafeAreaChange)); }

void FollowSafeArea::OnSafeAreaChange(Component* sender, const Args& /*args*/) {
  // Other panels post the same event, so only a sender on `_rectSafe` counts.
  if (sender && _rectSafe == &sender->GetNode()) Follow();
}

}  // namespace TovixUlts::UI_Utility
