#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace TovixUlts::UI_Utility {

/// Works out the size of a bar's fill. Setting or tweening it is left to the caller.
class ProgressBar : public Component {
 public:
  // Set by the template.
  Ref<Image> _current;  ///< The fill.
  Ref<Image> _max;      ///< As large as the fill is when full.
  bool _horizontal = true, _vertical = false;

  /// From 0 to 1; 0 when `max` is not above 0.
  static float GetFillAmount(float current, float max);
  Vec2 GetSizeDelta(float current, float max) const;

  Image& Current() const { return *_current; }
  Image& Max() const { return *_max; }
  Node& RectCurrent() const { return _current->GetNode(); }
  Node& RectMax() const { return _max->GetNode(); }
};

}  // namespace TovixUlts::UI_Utility
