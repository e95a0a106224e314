/*
 * Calls ActivateApp as soon as the Facebook SDK is ready: at once if it was initialized before, or
 * else from InitCallback.
 */
#include "services/app/FBManager.h"

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"
#include "platform/services/Facebook.h"

void FBManager::OnCreate() {
  platform::Facebook& facebook = OutsideServices().facebook;
  if (facebook.IsInitialized()) {
    facebook.ActivateApp();
  } else {
    facebook.Initialize(Action(Bind(&FBManager::InitCallback)), nullptr);
  }
}

void FBManager::InitCallback() {
  platform::Facebook& facebook = OutsideServices().facebook;
  // Being called back does not prove success, so the state is asked again before ActivateApp.
  if (!facebook.IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
  Log::Info("Initialized Facebook SDK");
  facebook.ActivateApp();
}
