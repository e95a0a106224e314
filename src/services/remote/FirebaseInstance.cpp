/*
 * Runs at most one Firebase dependency check at a time and holds callers back until it ends. A
 * caller is answered at once when the instance is known; otherwise its callback is queued, and
 * OnChecked releases the whole queue, also on failure.
 */
#include "services/remote/FirebaseInstance.h"

#include "engine/OutsideServices.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Signal.h"
#include "platform/services/Firebase.h"

namespace ZazeVaze {
namespace {

PerRun<platform::Firebase*> sInstance;
PerRun<Signal<>> EventOnInitSuccess;
PerRun<bool> sIsInitializing;

void OnChecked(const platform::FirebaseStatus& status) {
  if (status.available) {
    *sInstance = &OutsideServices().firebase;
  } else {
    Log::Error("Could not resolve all Firebase dependencies: {}", status.name);
  }
  // Lowered first, so that an action which asks again after a failure gets its new check.
  *sIsInitializing = false;
  // The list is taken out before it runs, so a callback that asks again joins a fresh one.
  std::exchange(*EventOnInitSuccess, {}).Emit();
  if (status.available) Log::Info("Firebase Available!");
}

}  // namespace

bool FirebaseInstance::HasInstance() { return *sInstance != nullptr; }

void FirebaseInstance::CheckAndTryInit(Action callback) {
  if (HasInstance()) return callback();
  // Queued before the check starts, so that even an immediate answer finds it.
  EventOnInitSuccess->Add(std::move(callback));
  if (!std::exchange(*sIsInitializing, true)) OutsideServices().firebase.CheckDependencies(OnChecked);
}

}  // namespace ZazeVaze
