#pragma once

#include <string>

#include "platform/services/Parameters.h"

namespace platform {

/// Firebase's events and user properties. While Firebase is unavailable they are lost.
class FirebaseAnalytics {
 public:
  virtual ~FirebaseAnalytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
