#pragma once

#include <string>

#include "synth/Signal.h"

namespace synth {

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWave(const Samples& samples);

}  // namespace synth
