#pragma once

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVazeSample {

/// Holds the splash while the services start, then hands over to the first scene.
class SplashSceneManager : public ZazeVaze::SceneSingleton<SplashSceneManager> {
 public:
  // Set by the scene.
  /// In real seconds.
  float maxTimeWaitLoadSceneStart = 4;
  bool loadSceneStart = true;

 private:
  void OnFirstFrame() override { StartRoutine(HandOver()); }
  Routine HandOver();
};

}  // namespace ZazeVazeSample
