#pragma once

#include "platform/services/Parameters.h"
#include "sdk/base/PVSDKBaseManager.h"
#include "sdk/track/PVSDKParams.h"

/// One service that events are sent to.
class PVSDKBaseTrackInternal : public PVSDKBaseManager {
 public:
  /// Set before Init, for a service that needs them.
  std::string devKey, appId;

  virtual void Init(bool isConsent) = 0;
  virtual void StartTrack() {}
  virtual void StopTrack() {}
  virtual void SaveUserId(const std::string& /*userId*/) {}
  virtual void TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) = 0;
  virtual void TrackPurchase(const PVSDKParams& eventParams) = 0;

 protected:
  /// Fractions and 64-bit integers stay numbers, and all else becomes text.
  static platform::Parameter ToParameter(const std::string& key, const PVSDKValue& value) {
    if (const auto* single = std::get_if<float>(&value)) return {key, double{*single}};
    if (const auto* fraction = std::get_if<double>(&value)) return {key, *fraction};
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return {key, *whole};
    return {key, PVSDKText(value)};
  }
};
