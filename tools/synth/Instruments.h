#pragma once

#include <string_view>

#include "synth/Signal.h"

namespace synth {

/// What an instrument is asked to play.
struct Tone {
  double hertz = 0;
  /// Where a slide ends. Struck and plucked instruments cannot slide.
  double endHertz = 0;
  /// How long it is held. It may ring on for longer.
  double seconds = 0;
};

/// Plays one tone, from silence to silence.
using Instrument = Samples (*)(const Tone& tone, Noise& noise);

/// The instrument that a score calls `name`, or null.
Instrument FindInstrument(std::string_view name);

}  // namespace synth
