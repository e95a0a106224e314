#pragma once

enum class Axis { Horizontal, Vertical };

/// What a node asks of the layout on one axis. A negative value asks nothing.
struct LayoutRequest {
  float minimum = -1, preferred = -1, flexible = -1;
};

/// A component with a say in its node's size. Widths are settled before heights are asked for.
class LayoutItem {
 public:
  virtual LayoutRequest Measure(Axis axis) = 0;

 protected:
  ~LayoutItem() = default;
};
