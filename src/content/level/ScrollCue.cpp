#include "content/level/ScrollCue.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace content {
namespace {

/// Less than this is only a margin.
constexpr float kWorthShowing = 30;

}  // namespace

void ScrollCue::LateTick() {
  const Vec2 hidden = glm::max(_view->content->Size() - _view->viewport->Size(), 0.0F);
  const Vec2 shareBeyond = 0.5F - _side * (_view->NormalizedPosition() - 0.5F);
  _sign->SetActive(glm::dot(hidden * shareBeyond, glm::abs(_side)) > kWorthShowing);
}

}  // namespace content
