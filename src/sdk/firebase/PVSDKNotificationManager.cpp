#include "sdk/firebase/PVSDKNotificationManager.h"

#include "sdk/PavoSDK.h"
#include "sdk/base/PVSDKServices.h"
#include "sdk/base/PVSDKSingleton.h"

using namespace platform;

PVSDKNotificationManager& PVSDKNotificationManager::SharedIntance() {
  return PVSDKSingleton<PVSDKNotificationManager>::sharedInstance();
}

void PVSDKNotificationManager::RegisterFCM() {
  CloudMessaging& messaging = PVSDKServices().messaging;
  messaging.AddTokenListener(
      [](const PushToken& token) { PavoSDK::Raise(&PavoSDKDelegate::onFCMTokenReceivedEvent, token); });
  messaging.AddMessageListener(
      [](const PushMessage& message) { PavoSDK::Raise(&PavoSDKDelegate::onFCMMessageReceivedEvent, message); });
}
