#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kSampleRate = 32000;
constexpr double kTurn = 2 * std::numbers::pi;

/// Mono sound at `kSampleRate`; full scale is 1.
using Samples = std::vector<float>;

inline std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline double ToSeconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

/// A smooth rise from 0 at `x` <= 0 to 1 at `x` >= 1.
inline double Ease(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x); }

/// White noise that is the same in every build.
class Noise {
 public:
  /// Between -1 and 1.
  double Next() {
    _state = _state * 1664525u + 1013904223u;
    return _state / 2147483648.0 - 1;
  }

 private:
  std::uint32_t _state = 1;
};

/// A band-pass filter that stays stable while its centre moves.
class BandPass {
 public:
  BandPass(double hertz, double sharpness) : _damping(1 / sharpness) { Tune(hertz); }

  void Tune(double hertz) { _gain = std::tan(std::numbers::pi * hertz / kSampleRate); }

  double Process(double input) {
    const double band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
    _low += 2 * _gain * band;
    _band = 2 * band - _band;
    return band * _damping;
  }

 private:
  double _damping;
  double _gain = 0;
  double _band = 0;
  double _low = 0;
};

}  // namespace synth
