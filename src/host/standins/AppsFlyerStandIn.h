/*
 * Declares an attribution service whose state is a journal, the response listeners and a stop
 * flag. The journal is written as calls come in, while the listeners are told later through
 * Respond.
 */
#pragma once

#include <vector>

#include "host/standins/Journal.h"
#include "platform/services/AppsFlyer.h"

namespace host {

/// Attribution that goes to the journal.
class AppsFlyerStandIn final : public platform::AppsFlyer {
 public:
  // The file is held by reference through the journal and must outlive this object.
  explicit AppsFlyerStandIn(LineFile& journal) : _journal(journal, "appsflyer") {}

  void Initialize(const std::string& devKey, const std::string& appId) override;
  void Start() override;
  void Stop() override;
  void SetDebug(bool enabled) override;
  void SetConsent(const platform::Consent& consent) override;
  void SetCustomerUserId(const std::string& id) override;
  void SetUninstallToken(const std::string& token) override;
  void AddResponseListener(std::function<void(const platform::AttributionResponse&)> listener) override;
  void SendEvent(const std::string& name, const platform::TextPairs& values) override;
  void StartAdRevenue(bool debug) override;
  void LogAdRevenue(const platform::AdRevenue& revenue, const platform::TextPairs& extras) override;

 private:
  void Respond(platform::AttributionResponse::Kind kind);

  Journal _journal;
  std::vector<std::function<void(const platform::AttributionResponse&)>> _listeners;
  // False from the beginning, so events sent before the first Start are journalled too.
  bool _stopped = false;
};

}  // namespace host
