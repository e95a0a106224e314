/*
 * Registers listeners that relay push tokens and messages to the matching PavoSDK delegate events.
 */
#include "sdk/firebase/PVSDKNotificationManager.h"

#include "engine/OutsideServices.h"
#include "sdk/PavoSDK.h"
#include "sdk/base/PVSDKSingleton.h"

using namespace platform;

PVSDKNotificationManager& PVSDKNotificationManager::SharedIntance() {
  return PVSDKSingleton<PVSDKNotificationManager>::sharedInstance();
}

// Called once the Firebase check has succeeded. Each call adds two more listeners; they capture
// nothing, so they do not rely on this object.
void PVSDKNotificationManager::RegisterFCM() {
  CloudMessaging& messaging = OutsideServices().messaging;
  messaging.AddTokenListener(
      [](const PushToken& token) { PavoSDK::Raise(&PavoSDKDelegate::onFCMTokenReceivedEvent, token); });
  messaging.AddMessageListener(
      [](const PushMessage& message) { PavoSDK::Raise(&PavoSDKDelegate::onFCMMessageReceivedEvent, message); });
}
