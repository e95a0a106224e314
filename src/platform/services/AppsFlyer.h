#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Parameters.h"

namespace platform {

enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax, Other };

constexpr std::string_view NameOf(MediationNetwork network) {
  constexpr std::string_view kNames[] = {"GoogleAdMob", "IronSource", "ApplovinMax", "Other"};
  return kNames[static_cast<int>(network)];
}

/// What one ad impression earned.
struct AdRevenue {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Other;
  std::string currency;
  double revenue = 0;
};

struct Consent {
  bool subjectToGdpr = false;
  bool dataUsage = false, adsPersonalization = false;  ///< Only under the GDPR.
};

/// The server's answer to a start or to an event.
struct AttributionResponse {
  enum class Kind { Request, InApp };

  Kind kind = Kind::Request;
  int statusCode = 0;
};

/// The attribution service.
class AppsFlyer {
 public:
  virtual ~AppsFlyer() = default;

  virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
  virtual void Start() = 0;
  /// Nothing is sent until the next Start.
  virtual void Stop() = 0;
  virtual void SetDebug(bool enabled) = 0;
  virtual void SetConsent(const Consent& consent) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  /// The push token by which an uninstall is noticed.
  virtual void SetUninstallToken(const std::string& token) = 0;
  virtual void AddResponseListener(std::function<void(const AttributionResponse&)> listener) = 0;

  virtual void SendEvent(const std::string& name, const TextPairs& values) = 0;
  /// Starts the module that LogAdRevenue reports through, with or without its debug log.
  virtual void StartAdRevenue(bool debug) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const TextPairs& extras) = 0;
};

}  // namespace platform
