#pragma once

#include <string>

#include "engine/draw/Graphic.h"
#include "foundation/editor/Markers.h"

namespace TovixUlts {

/// Lets an animation drive a sorting group's layer and order.
class AnimatedSortingGroup : public Component {
 public:
  // Set by the template.
  Ref<SortingGroup> _sortingGroup;
  Ults::SortingLayerAtt _layer = "Default";
  int _order = 0;

  void Apply() {
    if (!IsEnabled() || !_sortingGroup) return;
    if (_sortingGroup->sorting.layer != _layer) _sortingGroup->sorting.layer = _layer;
    _sortingGroup->sorting.order = _order;
  }

 private:
  void Tick() override { Apply(); }
};

}  // namespace TovixUlts
