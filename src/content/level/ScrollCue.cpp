#include "content/level/ScrollCue.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/Camera.h"

namespace content {
namespace {

/// Less than this is only a margin.
constexpr float kWorthShowing = 30;
constexpr float kNotchesATap = 4;

}  // namespace

void ScrollCue::OnPointerClick(const PointerEvent& event) {
  if (_sign->IsActive() && _sign->WorldRect().Contains(Camera::Main()->ScreenToWorld(event.position))) {
    _view->OnWheel(_side * kNotchesATap);
  }
}

void ScrollCue::LateTick() {
  const Vec2 hidden = glm::max(_view->content->Size() - _view->viewport->Size(), 0.0F);
  const Vec2 shareBeyond = 0.5F - _side * (_view->NormalizedPosition() - 0.5F);
  _sign->SetActive(glm::dot(hidden * shareBeyond, glm::abs(_side)) > kWorthShowing);
}

}  // namespace content
