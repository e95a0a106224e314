/*
 * Finds the two keys around a time and goes from one value to the other by the later key's ease;
 * apart from the bounce, the ease-out shapes are ease-in ones mirrored.
 */
#include "engine/motion/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kOvershoot = 1.70158F;  // Backs off by a tenth.

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// A fall and three ever lower hops.
float Bounce(float t) {
  const float time = t * 2.75F;
  // A parabola that reaches 1 at half to either side of its middle, so the pieces meet: the first
  // hop runs from 1 to 2 and dips to 0.75.
  const auto hop = [&](float middle, float half) { return 1 - half * half + Quad(time - middle); };
  if (time < 1) return Quad(time);
  if (time < 2) return hop(1.5F, 0.5F);
  return time < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half has half the length and height: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are exact for every ease, and it is here that Step reaches 1.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:    break;
    case Ease::Step:      return 0;
    case Ease::InSine:    return Sine(t);
    case Ease::OutSine:   return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad:    return Quad(t);
    case Ease::OutQuad:   return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic:   return Cubic(t);
    case Ease::OutCubic:  return Out(Cubic, t);
    case Ease::InBack:    return Back(t);
    case Ease::OutBack:   return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutBounce: return Bounce(t);
  }
  // clang-format on
  return t;
}

float Curve::At(float time) const {
  if (_keys.empty()) return 0;
  // Keys must be in order of time. This finds the first key later than the time, so a time on a
  // key gives that key's value, and the division below is never by zero.
  const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (to == _keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == _keys.end()) return from.value;
  return from.value + (to->value - from.value) * Eased(to->ease, (time - from.time) / (to->time - from.time));
}
