/*
 * Checks whether Firebase can be used and, on success, switches its services on. The constructor
 * starts the check, so the first SharedIntance call sets it going, and OnChecked handles the
 * answer.
 */
#include "sdk/firebase/PVSDKFirebaseManager.h"

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"
#include "platform/services/FirebaseAnalytics.h"
#include "sdk/base/PVSDKSingleton.h"
#include "sdk/firebase/PVSDKNotificationManager.h"

PVSDKFirebaseManager& PVSDKFirebaseManager::SharedIntance() {
  return PVSDKSingleton<PVSDKFirebaseManager>::sharedInstance();
}

void PVSDKFirebaseManager::confirmGooglePlayServices() {
  OutsideServices().firebase.CheckDependencies([this](const platform::FirebaseStatus& status) { OnChecked(status); });
}

void PVSDKFirebaseManager::OnChecked(const platform::FirebaseStatus& status) {
  isGooglePlayServicesAvailable = status.available;
  if (status.available) {
    OutsideServices().analytics.SetCollectionEnabled(true);
    firebaseApp = &OutsideServices().firebase;
    firebaseApp->SetUncaughtExceptionsFatal(true);
    PVSDKNotificationManager::SharedIntance().RegisterFCM();
    Log::Info("PavoSDK : PVSDKFirebaseManager : Create and hold a reference to your FirebaseApp,: {}", status.name);
  } else {
    Log::Info("PavoSDK : PVSDKFirebaseManager : Could not resolve all Firebase dependencies: {}", status.name);
  }
  // Raised last, and for a failure too, so that the handler finds the flag, firebaseApp and the
  // push listeners already settled.
  onFirebaseInitializationEvent(isGooglePlayServicesAvailable);
}
