#pragma once

#include "synth/Signal.h"

namespace synth {

/// Adds the reverberation of a small, softly furnished room, and lengthens `samples` until it has died away.
void AddRoom(Samples& samples, double amount);

}  // namespace synth
