#pragma once

#include "sdk/track/PVSDKBaseTrackInternal.h"

/// Sends events to Facebook, and stops game time while one of its dialogs covers the game.
class PVSDKFacebookTrackManager final : public PVSDKBaseTrackInternal {
 public:
  void Init(bool isConsent) override;
  void TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) override;
  void TrackPurchase(const PVSDKParams& eventParams) override { TrackEvent("fb_mobile_purchase", eventParams); }
  void TrackAdRevenue(const PVSDKParams& eventParams, double revenue);

 private:
  static void Send(const std::string& eventName, float valueToSum, const PVSDKParams& eventParams);
};
