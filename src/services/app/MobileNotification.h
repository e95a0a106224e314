#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// The records and slots of local notifications. The game schedules none.
namespace ZazeVaze {

struct NotificationContent {
  std::string title, text, largeIcon, smallIcon;
  double pushTime = 0;
};

struct NotificationDay {
  int day = 0;
  std::vector<NotificationContent> NotificationContents;
};

struct MobileNotificationConfig {
  std::vector<NotificationDay> notificationDays;
};

class MobileNotificationManager : public Component {};

class MobileNotificationManagerIOS : public Component {};

}  // namespace ZazeVaze
