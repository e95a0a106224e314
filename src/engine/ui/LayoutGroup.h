#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutItem.h"
#include "platform/Geometry.h"

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places its node's active children, in the middle of any room to spare, and anchors them to its top left corner.
class LayoutGroup : public Component, public LayoutItem {
 public:
  Padding padding;

  virtual void Arrange(Axis axis) = 0;
  /// Whether a group places that child: it is active, and asks to be.
  static bool TakesPart(const Node& child);

 protected:
  float PaddingOn(Axis axis) const;
  /// From the left or top edge to where something of that size starts.
  float StartOf(float size, Axis axis) const;
  static void Place(Node& child, Axis axis, float start, float size);
};

/// A row from left to right, or a column from the top down.
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(Axis axis) : _axis(axis) {}

  float spacing = 0;
  /// The group sets the children's widths or heights from their requests; otherwise they keep their own.
  bool controlWidth = false, controlHeight = false;
  /// Every child counts as flexible on that axis.
  bool expandWidth = false, expandHeight = false;

  LayoutRequest Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  LayoutRequest RequestOf(const Node& child, Axis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis _axis;
};

/// Equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100}, spacing{0, 0};
  int columns = 1;

  LayoutRequest Measure(Axis axis) override;
  void Arrange(Axis axis) override;
};
