#pragma once

#include <utility>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// Pads the head and foot of a scroll view's column of rows, so that scrolled to its end the view's top edge meets a
/// row's top and cuts none there, however the rows and the view are sized.
///
/// While the rows fit in the view with their usual padding, they keep it. Rows that fit only without it take less, so
/// that the view does not scroll by a sliver and cut the last row's foot. Otherwise the foot is less than a row: what
/// the last row draws must lie within it.
class EndOnARow : public Component {
 public:
  EndOnARow(ScrollView& view, LinearLayoutGroup& column)
      : _view(view), _column(column), _usualHead(column.padding.top), _usualFoot(column.padding.bottom) {}

 private:
  // The rows are laid out by then, and the layout that follows takes in the new padding.
  void LateTick() override;
  /// The head and the foot.
  std::pair<float, float> Padding() const;

  Ref<ScrollView> _view;
  Ref<LinearLayoutGroup> _column;
  float _usualHead;
  float _usualFoot;
};

}  // namespace content
