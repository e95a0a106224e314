#include "engine/draw/RasterScale.h"

#include <algorithm>
#include <cmath>

namespace {

// Longer than a slow pulse lingers at its turning point.
constexpr int kFramesToRest = 6;
// How far an animation may enlarge art before the blur shows.
constexpr float kMostEnlargement = 1.35F;

bool AreSame(float first, float second) { return std::abs(first - second) <= second * 1e-5F; }

}  // namespace

void RasterScale::Follow(float shown, float unscaled, float headroom, bool atRest) {
  if (_value == 0) {
    _value = std::max(unscaled, shown);
    _stillFrames = 1;
  } else {
    _stillFrames = AreSame(shown, _shown) ? std::min(_stillFrames + 1, kFramesToRest) : 0;
  }
  _shown = shown;
  if (atRest) _stillFrames = kFramesToRest;

  if (_stillFrames == kFramesToRest) {
    _value = std::clamp(_value, shown / headroom, shown);
  } else if (shown > _value * headroom * kMostEnlargement) {
    _value = std::max(unscaled, shown);
  }
}

bool RasterScale::IsExact() const { return _stillFrames > 0 && AreSame(_shown, _value); }
