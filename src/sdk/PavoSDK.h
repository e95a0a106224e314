#pragma once

#include <memory>
#include <string>

#include "platform/services/AppsFlyer.h"
#include "sdk/PavoSDKDelegate.h"
#include "sdk/track/PVSDKParams.h"

/// The one door to the publisher's wrapper round ads, Firebase, AppsFlyer and Facebook.
class PavoSDK {
 public:
  /// InitSDK replaces it, so set its handlers after that.
  std::unique_ptr<PavoSDKDelegate> pavoSDKDelegate = std::make_unique<PavoSDKDelegate>();

  static PavoSDK& SharedIntance();

  /// Starts the services, the first time only, and returns before they are ready.
  void InitSDK();
  bool isInitSDK() const { return isInit; }
  /// Asks the player for consent again.
  void LoadAndShowCMPFlow();

  // Tracking. What comes before the initialisation event is dropped.

  void TrackEvent(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackEventOnlyFirebase(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackEventOnlyAppsflyer(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackEventOnlyFacebook(const std::string& eventName, const PVSDKParams& eventParams);
  void TrackPurchase(const PVSDKParams& eventParams);
  void TrackAdRevenueForFirebase(const PVSDKParams& eventParams);
  void TrackAdRevenueForAppsflyer(const PVSDKParams& eventParams, const std::string& monetizationNetwork,
                                  platform::MediationNetwork mediationNetwork, const std::string& currency,
                                  double revenue);
  void TrackAdRevenueForFacebook(const PVSDKParams& eventParams, double revenue);

  // Ads. Showing one that is not ready does nothing.

  void CreateBanner(const std::string& adUnitId, Color background, platform::AdViewPosition position);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);
  void LoadInterstitial(const std::string& adUnitId);
  void ShowInterstitial(const std::string& adUnitId);
  bool HasInterstitial(const std::string& adUnitId);
  void LoadRewardedAd(const std::string& adUnitId);
  void ShowRewardedAd(const std::string& adUnitId);
  bool HasRewardedAd(const std::string& adUnitId);
  /// Opens the mediation debugger.
  void ShowDebugScreen();

  /// For the managers: calls the handler in a slot, if there is a delegate, such a slot and a handler.
  template <class Handler, class... Args>
  static void Raise(Handler PavoSDKDelegate::*slot, const Args&... args) {
    const PavoSDKDelegate* const delegate = SharedIntance().pavoSDKDelegate.get();
    if (delegate && slot) (delegate->*slot)(args...);
  }

 private:
  bool isInit = false;
};
