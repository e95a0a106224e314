#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Moves its content under the pointer and the wheel, with inertia and elastic ends.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Node> content;
  /// The view's own node when empty.
  Ref<Node> viewport;
  /// Optional: sized and moved within its parent to show what is in view; that parent is off while everything is.
  Ref<Node> handle;
  bool horizontal = false, vertical = true;
  bool inertia = true;
  bool takesWheel = true;
  /// Content units a second.
  Vec2 velocity{0, 0};

  /// From 0 at the left or bottom end to 1 at the other.
  Vec2 NormalizedPosition() const;
  /// Stops, with a node of the content as near to the middle as the range allows.
  void CenterOn(const Node& item);
  /// The viewport, in the space in which the content moves.
  Rect Sight() const;
  /// A node of the content in that space, where it will stand when the wheel's glide has run out.
  Rect Ahead(const Node& item) const;
  /// Glides as the wheel does, that much further than it was going, but no further than the ends.
  void GlideBy(Vec2 distance);

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

 protected:
  void LateTick() override;
  void OnHidden() override;

 private:
  /// The content's anchored positions between which it fills the viewport.
  struct Range {
    Vec2 min, max;
  };

  Node& Viewport() const { return viewport ? *viewport : GetNode(); }
  Range Reach() const;
  Vec2 PointerInView(const PointerEvent& event) const;
  /// The anchored position at which the wheel's glide will leave the content.
  Vec2 Destination() const;
  /// That position, within the ends, and moved only along the axes that scroll.
  Vec2 Along(Vec2 position) const;
  void MoveTo(Vec2 position);
  void Glide(float seconds);
  void PlaceHandle();

  Vec2 _grip{0, 0};  // From the pointer to the content, during a drag.
  Vec2 _lastPosition{0, 0};
  Vec2 _wheelLeft{0, 0};  // What the wheel has asked for and the content has not yet gone.
  bool _dragging = false;
};
