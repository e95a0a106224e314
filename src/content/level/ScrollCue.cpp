#include "content/level/ScrollCue.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/Camera.h"

namespace content {
namespace {

/// Less than this is only a margin.
constexpr float kWorthShowing = 30;

/// How far a rectangle reaches past the edge of another on that side; less than nothing when it stops short of it.
float Beyond(const Rect& rect, const Rect& sight, Vec2 side) {
  return glm::dot(side, rect.Center() - sight.Center()) + glm::dot(glm::abs(side), rect.Size() - sight.Size()) / 2;
}

/// How far the sight must go that way for the rectangle to start at its edge behind.
float Start(const Rect& rect, const Rect& sight, Vec2 side) { return -Beyond(rect, sight, -side); }

}  // namespace

void ScrollCue::OnPointerClick(const PointerEvent& event) {
  if (!_sign->IsActive() || !_sign->WorldRect().Contains(Camera::Main()->ScreenToWorld(event.position))) return;
  _view->GlideBy(-_side * HowFar());
}

void ScrollCue::LateTick() {
  const Vec2 hidden = glm::max(_view->content->Size() - _view->viewport->Size(), 0.0F);
  const Vec2 shareBeyond = 0.5F - _side * (_view->NormalizedPosition() - 0.5F);
  _sign->SetActive(glm::dot(hidden * shareBeyond, glm::abs(_side)) > kWorthShowing);
}

// Counted from where the view is gliding to, so that quick taps each bring on one more. Never more than a view, so that
// a child that is larger is not passed by; with none beyond, the end stops the view short of that.
float ScrollCue::HowFar() const {
  const Rect sight = _view->Sight();
  const float view = glm::dot(glm::abs(_side), sight.Size());
  const Node* next = NextChild(sight);
  if (next == nullptr) return view;
  const float whole = std::min(view, Beyond(_view->Ahead(*next), sight, _side));
  return _stride == Stride::NextChild ? whole : ToAStart(sight, *next, whole);
}

const Node* ScrollCue::NextChild(const Rect& sight) const {
  const Node* next = nullptr;
  float nearest = 0;
  for (const Node* child : _view->content->Children()) {
    const float beyond = child->IsActive() ? Beyond(_view->Ahead(*child), sight, _side) : 0;
    if (beyond > _slack + kSamePlace && (next == nullptr || beyond < nearest)) {
      next = child;
      nearest = beyond;
    }
  }
  return next;
}

// Never past the start of the child brought on, so that one larger than the view shows its own start; unless it starts
// there already, when the view goes on through it.
float ScrollCue::ToAStart(const Rect& sight, const Node& next, float whole) const {
  const float itsStart = Start(_view->Ahead(next), sight, _side);
  float rest = itsStart > kSamePlace ? itsStart : whole;
  for (const Node* child : _view->content->Children()) {
    if (!child->IsActive()) continue;
    const float start = Start(_view->Ahead(*child), sight, _side);
    if (start > whole - kSamePlace) rest = std::min(rest, start);
  }
  return rest;
}

}  // namespace content
