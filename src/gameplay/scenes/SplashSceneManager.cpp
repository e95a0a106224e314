/*
 * Waits out the splash time, requests the banner and the first scene, then marks the splash ad as
 * shown and starts the tracking request.
 */
#include "gameplay/scenes/SplashSceneManager.h"

#include "gameplay/scenes/SceneLoadManager.h"
#include "services/ads/API.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/app/ATT.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {

Routine SplashSceneManager::HandOver() {
  co_await RealSeconds(maxTimeWaitLoadSceneStart);
  // When this is off, the two steps after the block still run.
  if (loadSceneStart) {
    API::Instance()->ShowBanner();
    SceneLoadManager::Instance()->LoadSceneStart();
  }
  if (AppOpenAdManager::IsInstanceValid()) AppOpenAdManager::Instance()->splAdsShowed = true;
  StartRoutine(ATT::CRRequestATTracking());
}

}  // namespace ZazeVazeSample
