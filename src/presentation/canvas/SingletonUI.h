#pragma once

#include "foundation/patterns/SceneSingleton.h"
#include "presentation/canvas/BaseUI.h"

namespace ZazeVaze {

/// A screen with one live instance, reached through `T::Instance()`. Pushed while it is showing, the second copy
/// removes itself at the end of the frame.
template <class T>
class SingletonUI : public SceneSingleton<T, BaseUI> {};

}  // namespace ZazeVaze
