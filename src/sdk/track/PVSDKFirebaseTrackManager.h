#pragma once

#include "sdk/track/PVSDKBaseTrackInternal.h"

namespace platform {
class Firebase;
}

/// Sends events to Firebase, and drops them while that is not available.
class PVSDKFirebaseTrackManager final : public PVSDKBaseTrackInternal {
 public:
  bool isGooglePlayServicesAvailable = false;
  /// Unused: PVSDKFirebaseManager holds the application.
  platform::Firebase* _fbApp = nullptr;

  void Init(bool isConsent) override;
  void TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) override;
  void TrackPurchase(const PVSDKParams& eventParams) override { TrackEvent("purchase", eventParams); }
  void TrackAdRevenue(const PVSDKParams& eventParams) { TrackEvent("ad_impression", eventParams); }
};
