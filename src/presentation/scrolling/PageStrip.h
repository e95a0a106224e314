#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "platform/Geometry.h"

class Node;

namespace TovixUlts::UI_Utility {

/// What every pager has in common: where its pages stand, which one is nearest, and whether a drag was a swipe.
class PageStrip {
 public:
  /// Makes each child of the container a page of the viewport's size, in whole units, in a row or a column.
  /// Container and pages are anchored in the middle. Placing the container is left to the pager.
  void LayOut(const Node& viewport, Node& container, bool horizontal);

  int Count() const { return static_cast<int>(_pagePositions.size()); }
  int Clamp(int page) const;
  /// The container's anchored position that shows the page. Throws for one that does not exist.
  Vec2 PositionOf(int page) const { return _pagePositions.at(page); }
  /// The first of the pages nearest to where the container stands; `fallback` when there are none.
  int Nearest(int fallback) const;

  void BeginDrag() { _dragging = false; }
  /// True for the first move of a drag, from which its time and distance are measured.
  bool Drag();
  /// 1 for a swipe towards the next page, -1 for one towards the previous, and 0 for any other drag. A swipe takes
  /// less than `thresholdTime` real seconds, and goes further than `thresholdDistance` but less far than a page.
  int EndDrag(float thresholdTime, int thresholdDistance);

 private:
  Ref<Node> _container;
  std::vector<Vec2> _pagePositions;
  int _fastSwipeThresholdMaxLimit = 0;
  bool _horizontal = true;

  bool _dragging = false;
  double _timeStamp = 0;
  Vec2 _startPosition{0, 0};
};

}  // namespace TovixUlts::UI_Utility
