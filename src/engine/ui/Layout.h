#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/LayoutItem.h"

/// The layout pass.
class Layout {
 public:
  /// Lays out whatever has changed. The engine calls it at the end of each frame.
  static void Update();
  /// Lays out a node and all under it now, for code that needs the sizes at once.
  static void Rebuild(Node& node);
  /// What a node's components ask for together. None of it is negative.
  static LayoutRequest Measure(const Node& node, Axis axis);
};

/// Overrides what its node asks of the layout. A negative value leaves that to the node's other components.
class LayoutElement : public Component, public LayoutItem {
 public:
  /// The group above leaves this node alone.
  bool ignoreLayout = false;

  Vec2 MinSize() const { return _min; }
  void SetMinSize(Vec2 size) { Change(_min, size); }
  Vec2 PreferredSize() const { return _preferred; }
  void SetPreferredSize(Vec2 size) { Change(_preferred, size); }
  Vec2 FlexibleSize() const { return _flexible; }
  void SetFlexibleSize(Vec2 size) { Change(_flexible, size); }

  LayoutRequest Measure(Axis axis) override;

 private:
  void Change(Vec2& request, Vec2 size);

  Vec2 _min{-1, -1}, _preferred{-1, -1}, _flexible{-1, -1};
};

/// Gives its node the size that it prefers.
class ContentSizeFitter : public Component {
 public:
  bool horizontal = false, vertical = false;
};
