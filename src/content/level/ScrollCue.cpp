#include "content/level/ScrollCue.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/Camera.h"

namespace content {
namespace {

/// Less than this is only a margin.
constexpr float kWorthShowing = 30;
constexpr float kNotchesATap = 4;

/// How far a rectangle reaches past the edge of another on that side; less than nothing when it stops short of it.
float Beyond(const Rect& rect, const Rect& sight, Vec2 side) {
  return glm::dot(side, rect.Center() - sight.Center()) + glm::dot(glm::abs(side), rect.Size() - sight.Size()) / 2;
}

}  // namespace

void ScrollCue::OnPointerClick(const PointerEvent& event) {
  if (!_sign->IsActive() || !_sign->WorldRect().Contains(Camera::Main()->ScreenToWorld(event.position))) return;
  if (_stride == Stride::Notches) {
    _view->OnWheel(_side * kNotchesATap);
  } else {
    _view->GlideBy(-_side * ToNextChild());
  }
}

void ScrollCue::LateTick() {
  const Vec2 hidden = glm::max(_view->content->Size() - _view->viewport->Size(), 0.0F);
  const Vec2 shareBeyond = 0.5F - _side * (_view->NormalizedPosition() - 0.5F);
  _sign->SetActive(glm::dot(hidden * shareBeyond, glm::abs(_side)) > kWorthShowing);
}

// Counted from where the view is gliding to, so that quick taps each bring on one more. Never more than a view, so that
// a child that is larger is not passed by; with none beyond, the end stops the view short of that.
float ScrollCue::ToNextChild() const {
  const Rect sight = _view->Sight();
  float nearest = glm::dot(glm::abs(_side), sight.Size());
  for (const Node* child : _view->content->Children()) {
    const float beyond = child->IsActive() ? Beyond(_view->Ahead(*child), sight, _side) : 0;
    if (beyond > _slack + 1) nearest = std::min(nearest, beyond);
  }
  return nearest;
}

}  // namespace content
