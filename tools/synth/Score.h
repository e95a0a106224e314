#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "synth/Instruments.h"

namespace synth {

struct Note {
  Instrument instrument = nullptr;
  Tone tone;
  /// In seconds.
  double start = 0;
  double level = 1;
};

/// A sound or a piece of music, ready to render. docs/sound.md describes its text.
struct Score {
  std::vector<Note> notes;
  /// The loudest sample, in decibels below full scale.
  double peak = -12;
  /// How much of the room is heard, from 0 to 1.
  double room = 0;
  /// 0 for a sound that plays once.
  double loopSeconds = 0;
};

/// Throws `std::runtime_error`, as "fileName:line: what is wrong", at the first mistake.
Score ReadScore(std::istream& text, const std::string& fileName);

}  // namespace synth
