#pragma once

#include "foundation/patterns/SceneSingleton.h"

namespace TovixUlts {

/// Hosts the routines of plain objects, and of components whose own node may be switched off meanwhile:
/// `CoroutineRunner::Instance()->StartRoutine(Fade(), *this)`.
class CoroutineRunner : public ZazeVaze::SceneSingleton<CoroutineRunner> {};

}  // namespace TovixUlts
