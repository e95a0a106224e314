/*
 * Turns a current and a maximum value into the fill's size: GetFillAmount gives the share, and
 * GetSizeDelta scales the chosen axes of the full image by it.
 */
#include "presentation/widgets/ProgressBar.h"

#include <algorithm>

namespace TovixUlts::UI_Utility {

float ProgressBar::GetFillAmount(float current, float max) {
  // The test for max keeps out a division by zero and a clamp whose upper bound lies below its
  // lower.
  return max > 0 ? std::clamp(current, 0.0F, max) / max : 0;
}

// With 3 of 12 and a full size of 400 by 40, a horizontal bar gets a width of 100 and keeps its
// fill's own height.
Vec2 ProgressBar::GetSizeDelta(float current, float max) const {
  const float amount = GetFillAmount(current, max);
  const Vec2 full = RectMax().Size();
  const Vec2 fill = RectCurrent().Size();
  if (_horizontal && _vertical) return full * amount;
  if (_horizontal) return {full.x * amount, fill.y};
  if (_vertical) return {fill.x, full.y * amount};
  return full;
}

}  // namespace TovixUlts::UI_Utility
