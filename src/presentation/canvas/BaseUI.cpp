/*
 * Closes a screen by handing it to the manager, which hides it and keeps it for reuse.
 */
#include "presentation/canvas/BaseUI.h"

#include "presentation/canvas/CanvasManager.h"

namespace ZazeVaze {

void BaseUI::Pop() { CanvasManager::Instance()->Pop(*this); }

}  // namespace ZazeVaze
