/*
 * Declares the tracker that turns the common tracking calls into AppsFlyer ones.
 */
#pragma once

#include "platform/services/AppsFlyer.h"
#include "sdk/track/PVSDKBaseTrackInternal.h"

/// Sends events to AppsFlyer, with every value as a text.
class PVSDKAppsflyerTrackManager final : public PVSDKBaseTrackInternal {
 public:
  void Init(bool isConsent) override;
  void StartTrack() override;
  void StopTrack() override;
  void SaveUserId(const std::string& userId) override;
  void TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) override;
  // The name is AppsFlyer's own for a purchase.
  void TrackPurchase(const PVSDKParams& eventParams) override { TrackEvent("af_purchase", eventParams); }
  // No override: the other trackers take different revenue details, so it is called by its
  // concrete type.
  void TrackAdRevenue(const PVSDKParams& eventParams, const platform::AdRevenue& revenue);
};
