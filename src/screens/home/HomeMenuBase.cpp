#include "screens/home/HomeMenuBase.h"

#include "presentation/canvas/CanvasManager.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {

void HomeMenuBase::OnCreate() {
  SingletonUI::OnCreate();
  CanvasManager::Instance()->Push(eUIName::BgBanner);
}

}  // namespace ZazeVazeSample
