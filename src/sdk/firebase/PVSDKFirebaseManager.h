#pragma once

#include "engine/scene/Callback.h"
#include "platform/services/Firebase.h"

/// Checks Firebase when it is created and, if all is well, switches on analytics, crash reports and push messages.
class PVSDKFirebaseManager {
 public:
  /// Takes whether Firebase is available.
  using PVSDKOnFirebaseInitializationEvent = Callback<bool>;

  bool isGooglePlayServicesAvailable = false;
  /// Null until the check has succeeded.
  platform::Firebase* firebaseApp = nullptr;
  PVSDKOnFirebaseInitializationEvent onFirebaseInitializationEvent;

  PVSDKFirebaseManager() { confirmGooglePlayServices(); }
  static PVSDKFirebaseManager& SharedIntance();

  /// Replaces the one handler. After the check has ended it is too late.
  void OnFirebaseInitializationEvent(PVSDKOnFirebaseInitializationEvent handler) {
    onFirebaseInitializationEvent = std::move(handler);
  }
  /// Starts the check.
  void confirmGooglePlayServices();

 private:
  void OnChecked(const platform::FirebaseStatus& status);
};
