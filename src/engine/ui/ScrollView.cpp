#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Time.h"
#include "platform/Screen.h"

namespace {

// Rates of exponential approach, a second.
constexpr float kFriction = 3;
constexpr float kSpringBack = 14;
constexpr float kWheelSmoothing = 18;
constexpr float kVelocitySmoothing = 15;

constexpr float kUnitsPerNotch = 150;
constexpr float kRestingSpeed = 4;
constexpr float kShortestHandle = 0.1F;

float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// Gives ever less, and never more than the view's own size.
Vec2 Rubber(Vec2 pull, Vec2 viewSize) { return pull * viewSize / (glm::abs(pull) + 2.0F * viewSize); }

// The pull at which the rubber gives this much.
Vec2 PullFor(Vec2 give, Vec2 viewSize) { return 2.0F * give * viewSize / glm::max(viewSize - glm::abs(give), 1.0F); }

Rect RectIn(const Node& view, const Node& node) {
  return (view.ToWorld().Inverse() * node.ToWorld()).Bounds(node.LocalRect());
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const auto [min, max] = Reach();
  return (max - content->AnchoredPosition()) / glm::max(max - min, 1e-3F);
}

void ScrollView::CenterOn(const Node& item) {
  const auto [min, max] = Reach();
  const Vec2 way = Viewport().LocalRect().Center() - RectIn(Viewport(), item).Center();
  velocity = _wheelLeft = {0, 0};
  MoveTo(glm::clamp(content->AnchoredPosition() + way, min, max));
}

Rect ScrollView::Sight() const {
  const Node& parent = *content->Parent();
  return &parent == &Viewport() ? parent.LocalRect() : RectIn(parent, Viewport());
}

Rect ScrollView::Ahead(const Node& item) const {
  const Rect now = RectIn(*content->Parent(), item);
  const Vec2 way = Destination() - content->AnchoredPosition();
  return Rect::Between(now.Min() + way, now.Max() + way);
}

void ScrollView::GlideBy(Vec2 distance) {
  if (!IsShown() || _dragging) return;
  _wheelLeft = Along(Destination() + distance) - Along(content->AnchoredPosition());
}

// A press catches a fling, but lets the wheel's short glide run on, so that steps asked for one after another add up.
void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) { velocity = {0, 0}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsShown()) return;
  _dragging = true;
  _wheelLeft = {0, 0};
  _lastPosition = content->AnchoredPosition();
  // Content that is caught while it springs back is stretched already, and must not jump.
  const auto [min, max] = Reach();
  const Vec2 within = glm::clamp(_lastPosition, min, max);
  _grip = within + PullFor(_lastPosition - within, glm::max(Viewport().Size(), 1.0F)) - PointerInView(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const auto [min, max] = Reach();
  const Vec2 wanted = PointerInView(event) + _grip;
  const Vec2 within = glm::clamp(wanted, min, max);
  MoveTo(within + Rubber(wanted - within, glm::max(Viewport().Size(), 1.0F)));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { _dragging = false; }

void ScrollView::OnWheel(Vec2 notches) {
  if (!takesWheel || _dragging) return;
  // Most mice have only the one wheel, so it serves a row as well.
  _wheelLeft += kUnitsPerNotch * (vertical ? -notches : Vec2(notches.y - notches.x, 0));
}

void ScrollView::LateTick() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (_dragging) {
    const Vec2 moved = content->AnchoredPosition() - std::exchange(_lastPosition, content->AnchoredPosition());
    velocity = glm::mix(velocity, moved / seconds, Approach(kVelocitySmoothing, seconds));
  } else {
    Glide(seconds);
  }
  if (handle) PlaceHandle();
}

void ScrollView::OnHidden() {
  _dragging = false;
  velocity = _wheelLeft = {0, 0};
}

// Worked out in the content's parent, so that it holds while a popup that is opening is scaled to nothing.
ScrollView::Range ScrollView::Reach() const {
  const Rect view = Sight();
  const Vec2 size = glm::max(content->Size(), view.Size());
  const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();
  const Vec2 max = view.Min() + size * content->Pivot() - anchor;
  return {max - (size - view.Size()), max};
}

Vec2 ScrollView::PointerInView(const PointerEvent& event) const {
  const Rect world = Camera::MainView();
  return Viewport().WorldToLocal(world.Min() + event.position / Engine::Host().screen.Size() * world.Size());
}

// The glide rolls on from where the spring leaves content that is past an end.
Vec2 ScrollView::Destination() const { return Along(Along(content->AnchoredPosition()) + _wheelLeft); }

Vec2 ScrollView::Along(Vec2 position) const {
  const auto [min, max] = Reach();
  const Vec2 now = content->AnchoredPosition();
  const Vec2 within = glm::clamp(position, min, max);
  return {horizontal ? within.x : now.x, vertical ? within.y : now.y};
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = content->AnchoredPosition();
  content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::Glide(float seconds) {
  const auto [min, max] = Reach();
  Vec2 position = content->AnchoredPosition();
  for (int i = 0; i < 2; ++i) {
    const float beyond = position[i] - std::clamp(position[i], min[i], max[i]);
    if (!inertia || std::abs(velocity[i]) < kRestingSpeed) velocity[i] = 0;
    velocity[i] *= 1 - Approach(beyond == 0 ? kFriction : 2 * kSpringBack, seconds);
    position[i] += velocity[i] * seconds;
    position[i] -= std::abs(beyond) < 0.5F ? beyond : beyond * Approach(kSpringBack, seconds);

    const float rolled = _wheelLeft[i] * (std::abs(_wheelLeft[i]) < 0.5F ? 1 : Approach(kWheelSmoothing, seconds));
    _wheelLeft[i] -= rolled;
    if (rolled != 0) position[i] = std::clamp(position[i] + rolled, min[i], max[i]);
  }
  MoveTo(position);
}

void ScrollView::PlaceHandle() {
  const int i = vertical ? 1 : 0;
  const bool overflows = content->Size()[i] > Viewport().Size()[i] + 1;
  handle->Parent()->SetActive(overflows);
  if (!overflows) return;

  const float length = std::max(Viewport().Size()[i] / content->Size()[i], kShortestHandle);
  const Vec2 track = handle->Parent()->Size();
  Vec2 size = track;
  Vec2 position{0, 0};
  size[i] *= length;
  position[i] = (std::clamp(NormalizedPosition()[i], 0.0F, 1.0F) - 0.5F) * (track[i] - size[i]);
  handle->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  handle->SetSizeDelta(size);
  handle->SetAnchoredPosition(position);
}
