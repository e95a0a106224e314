#pragma once

#include "platform/Geometry.h"

/// Screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{}, pressPosition{};
  /// Since the last event; for the begin of a drag, since the press.
  Vec2 delta{};
};

// An event goes to the nearest node, from the one that was hit upwards, with a shown component of its interface, and
// there to every such component.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Follows every OnPointerDown, at the release or when a drag takes the pointer away.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// Released on the node that was pressed, with no drag between.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// At the press, before anyone knows whether it will be a drag.
  virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
  /// When the pointer has passed the drag threshold; OnDrag follows at once.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};
