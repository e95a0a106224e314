#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// Shows a sign for as long as more of a scroll view's content lies beyond one of its edges.
class ScrollCue : public Component {
 public:
  /// `side` points at that edge, as {1, 0} does at the right one.
  ScrollCue(ScrollView& view, Vec2 side, Node& sign) : _view(view), _side(side), _sign(sign) {}

 private:
  void LateTick() override;

  Ref<ScrollView> _view;
  Vec2 _side;
  Ref<Node> _sign;
};

}  // namespace content
