/*
 * Places pages in a row or column, remembers for each the container position that shows it, and
 * measures drags against that layout. LayOut must run before the rest has anything to work on. A
 * drag goes through BeginDrag, Drag and EndDrag in that order, sharing one flag and the time and
 * position of the first move.
 */
#include "presentation/scrolling/PageStrip.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace TovixUlts::UI_Utility {
namespace {

void Centre(Node& node, Vec2 size) {
  node.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  node.SetSizeDelta(size);
}

}  // namespace

void PageStrip::LayOut(const Node& viewport, Node& container, bool horizontal) {
  // A scaled canvas can come out a hair under its whole width, which must not cost each page a unit.
  constexpr float kHair = 0.01F;
  // The conversion cuts off fractions: 1079.995 becomes 1080 with the hair added, and 1079 without
  // it.
  const glm::ivec2 pageSize(viewport.Size() + kHair);
  const int axis = horizontal ? 0 : 1;
  const int length = pageSize[axis];
  const int count = container.ChildCount();
  _container = container;
  _horizontal = horizontal;
  _fastSwipeThresholdMaxLimit = length;

  Vec2 size = container.Size();
  size[axis] = static_cast<float>(length * count);
  Centre(container, size);

  _pagePositions.clear();
  for (int i = 0; i < count; ++i) {
    // Three pages of 1080 stand at -1080, 0 and 1080. A column negates this, so that its first
    // page is at the top.
    const int along = length / 2 - length * count / 2 + i * length;
    const Vec2 position = horizontal ? Vec2(along, 0) : Vec2(0, -along);
    Centre(container.Child(i), pageSize);
    container.Child(i).SetAnchoredPosition(position);
    // The container has to move the opposite way to bring a page to the middle.
    _pagePositions.push_back(-position);
  }
}

// Without pages the upper bound is held at 0, since std::clamp needs bounds in order.
int PageStrip::Clamp(int page) const { return std::clamp(page, 0, std::max(Count() - 1, 0)); }

int PageStrip::Nearest(int fallback) const {
  if (_pagePositions.empty()) return fallback;
  const Vec2 position = _container->AnchoredPosition();
  const auto nearest =
      std::ranges::min_element(_pagePositions, {}, [position](Vec2 page) { return glm::distance(page, position); });
  return static_cast<int>(nearest - _pagePositions.begin());
}

bool PageStrip::Drag() {
  if (!_container || std::exchange(_dragging, true)) return false;
  _timeStamp = Time::RealNow();
  _startPosition = _container->AnchoredPosition();
  return true;
}

int PageStrip::EndDrag(float thresholdTime, int thresholdDistance) {
  if (!std::exchange(_dragging, false)) return 0;
  const Vec2 moved = _container->AnchoredPosition() - _startPosition;
  // The next page comes when a row moves left or a column moves up, so both count as positive.
  const float forwards = _horizontal ? -moved.x : moved.y;
  const bool swiped = Time::RealNow() - _timeStamp < thresholdTime &&
                      std::abs(forwards) > static_cast<float>(thresholdDistance) &&
                      std::abs(forwards) < static_cast<float>(_fastSwipeThresholdMaxLimit);
  if (!swiped) return 0;
  return forwards > 0 ? 1 : -1;
}

}  // namespace TovixUlts::UI_Utility
