#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace content {

/// Pads the foot of a scroll view's column of rows, so that scrolled to its end the view's top edge meets a row's top
/// and cuts none there, however the rows and the view are sized.
///
/// While the rows fit in the view the foot keeps its usual padding. Otherwise it is less than a row: what the last row
/// draws must lie within it.
class EndOnARow : public Component {
 public:
  EndOnARow(ScrollView& view, LinearLayoutGroup& column)
      : _view(view), _column(column), _usual(column.padding.bottom) {}

 private:
  // The rows are laid out by then, and the layout that follows takes in the new foot.
  void LateTick() override;
  float Foot() const;

  Ref<ScrollView> _view;
  Ref<LinearLayoutGroup> _column;
  float _usual;
};

}  // namespace content
