#pragma once

#include "synth/Score.h"

namespace synth {

/// Plays the score. Its loudest sample is exactly the score's `peak`, so nothing can clip.
Samples Render(const Score& score);

}  // namespace synth
