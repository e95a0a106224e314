#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/Parameters.h"

namespace platform {

/// Whoever holds it can send messages to this device, so it is never logged.
struct PushToken {
  std::string token;
};

struct PushNotification {
  std::string title, body;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  TextPairs data;
};

/// Firebase's push messages.
class CloudMessaging {
 public:
  virtual ~CloudMessaging() = default;

  /// Hears of the device's present token, and of each new one.
  virtual void AddTokenListener(std::function<void(const PushToken&)> listener) = 0;
  virtual void AddMessageListener(std::function<void(const PushMessage&)> listener) = 0;
};

}  // namespace platform
