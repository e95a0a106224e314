/*
 * Centres a background at its design size and enlarges it evenly until it covers the area to fit.
 */
#include "presentation/fitting/BgFit.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace TovixUlts::UI_Utility {

void BgFit::Check() {
  constexpr Vec2 kMiddle{0.5F, 0.5F};
  if (!_rect) _rect = GetNode();
  _rect->SetAnchors(kMiddle, kMiddle);
  _rect->SetPivot(kMiddle);
  _rect->SetSizeDelta(_matchSize);
  const Vec2 ratio = _rectFit ? _rectFit->Size() / _matchSize : Vec2(1, 1);
  // The larger ratio wins, so no edge shows: 1080x1920 in 1080x2400 gives 1 and 1.25, hence 1.25.
  // It never shrinks below 1.
  _rect->SetScale(std::max({1.0F, ratio.x, ratio.y}));
}

}  // namespace TovixUlts::UI_Utility
