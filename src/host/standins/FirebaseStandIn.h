#pragma once

#include <vector>

#include "host/standins/Journal.h"
#include "host/standins/ServicesFile.h"
#include "platform/services/CloudMessaging.h"
#include "platform/services/Firebase.h"
#include "platform/services/FirebaseAnalytics.h"

namespace host {

/// Firebase with its analytics and crash reports, which go to the journal, and its messaging, which has a token
/// and no messages.
class FirebaseStandIn final : public platform::Firebase,
                              public platform::FirebaseAnalytics,
                              public platform::CloudMessaging {
 public:
  static constexpr std::string_view kToken = "test-push-token";

  FirebaseStandIn(const ServicesFile& settings, LineFile& journal)
      : _settings(settings), _journal(journal, "firebase") {}

  /// Lets a push message arrive.
  void Push(platform::PushMessage message);

  void CheckDependencies(std::function<void(const platform::FirebaseStatus&)> done) override;
  void SetUncaughtExceptionsFatal(bool fatal) override;

  void SetCollectionEnabled(bool enabled) override;
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const platform::Parameters& parameters) override;

  void AddTokenListener(std::function<void(const platform::PushToken&)> listener) override;
  void AddMessageListener(std::function<void(const platform::PushMessage&)> listener) override;

 private:
  bool IsAvailable() const { return _settings.firebase != FirebaseMode::unavailable; }

  const ServicesFile& _settings;
  Journal _journal;
  std::vector<std::function<void(const platform::PushMessage&)>> _messageListeners;
  std::optional<bool> _exceptionsAreFatal;  // The crash reporter starts when this is first set.
};

}  // namespace host
