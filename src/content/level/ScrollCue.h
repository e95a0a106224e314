#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// Shows a sign for as long as more of a scroll view's content lies beyond one of its edges.
///
/// A tap on the sign scrolls that way. The cue hears it from a node above the sign and the content both, so that a drag
/// which starts there still reaches the card beneath.
class ScrollCue : public Component, public PressHandler {
 public:
  /// How far a tap scrolls: on until the nearest of the content's children that is cut off or hidden at that edge shows
  /// whole there, or on from there to where a child starts at the edge behind, so that none is cut there either.
  enum class Stride { NextChild, NextChildNoneCutBehind };
  /// Less than this apart is the same place.
  static constexpr float kSamePlace = 1;

  /// `side` points at that edge, as {1, 0} does at the right one. A child that reaches past it by no more than `slack`,
  /// the blank margin round what it shows, is whole all the same.
  ScrollCue(ScrollView& view, Vec2 side, Node& sign, Stride stride, float slack)
      : _view(view), _side(side), _sign(sign), _stride(stride), _slack(slack) {}

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void LateTick() override;
  float HowFar() const;
  const Node* NextChild(const Rect& sight) const;
  float ToAStart(const Rect& sight, const Node& next, float whole) const;

  Ref<ScrollView> _view;
  Vec2 _side;
  Ref<Node> _sign;
  Stride _stride;
  float _slack;
};

}  // namespace content
