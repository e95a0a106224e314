/*
 * Holds one optional tracker per service and offers calls that reach all of them or a single one.
 * InitTrack must come first, as an empty optional means that its service gets nothing.
 */
#pragma once

#include <optional>

#include "sdk/track/PVSDKAppsflyerTrackManager.h"
#include "sdk/track/PVSDKFacebookTrackManager.h"
#include "sdk/track/PVSDKFirebaseTrackManager.h"

/// Fans events out to the trackers that exist: Firebase, then AppsFlyer, then Facebook.
class PVSDKTrackManager : public PVSDKBaseManager {
 public:
  // Do not move or reset it after InitTrack: the handler for the Firebase check may hold its
  // address.
  std::optional<PVSDKFirebaseTrackManager> firebaseManager;
  std::optional<PVSDKAppsflyerTrackManager> appsflyerManager;
  std::optional<PVSDKFacebookTrackManager> facebookManager;

  static PVSDKTrackManager& SharedIntance();

  /// Creates, once each, Firebase's tracker and those that the configuration has an account for.
  void InitTrack(bool isConsent);
  void StartTrack();
  void StopTrack();

  void TrackEvent(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackPurchase(const PVSDKParams& eventParams);
  void TrackEventOnlyFirebase(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackEventOnlyAppsflyer(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackEventOnlyFacebook(const std::string& eventName, const PVSDKParams& eventParams);

  // Ad revenue has a call per service because each takes other details: Firebase the parameters
  // alone, Facebook an amount too, AppsFlyer also the networks and the currency.
  void TrackAdRevenueForFirebase(const PVSDKParams& eventParams);
  void TrackAdRevenueForAppsflyer(const PVSDKParams& eventParams, const std::string& monetizationNetwork,
                                  platform::MediationNetwork mediationNetwork, const std::string& currency,
                                  double revenue);
  void TrackAdRevenueForFacebook(const PVSDKParams& eventParams, double revenue);

 private:
  std::vector<PVSDKBaseTrackInternal*> Trackers();
};
