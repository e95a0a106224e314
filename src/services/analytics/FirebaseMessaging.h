#pragma once

#include "engine/scene/Component.h"

namespace ZazeVaze {

/// The slot for a receiver of push messages; so far API hears them itself.
class FirebaseMessaging : public Component {};

}  // namespace ZazeVaze
