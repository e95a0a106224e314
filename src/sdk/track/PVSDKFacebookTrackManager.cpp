/*
 * Starts the Facebook SDK and logs app events through it. Ordinary events, purchases and ad
 * revenue all end in Send, which converts the parameters; the amount is 0 for everything but ad
 * revenue.
 */
#include "sdk/track/PVSDKFacebookTrackManager.h"

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "platform/services/Facebook.h"

namespace {

constexpr std::string_view kFacebookTag = "PavoSDK : PVSDKFacebookTrackManager : ";

// The callback carries no result, so the SDK itself is asked whether it started.
void OnInitComplete() {
  if (OutsideServices().facebook.IsInitialized()) {
    Log::Info("{}Facebook SDK initialized successfully.", kFacebookTag);
  } else {
    Log::Error("{}Facebook SDK initialization failed.", kFacebookTag);
  }
}

}  // namespace

void PVSDKFacebookTrackManager::Init(bool /*isConsent*/) {
  platform::Facebook& facebook = OutsideServices().facebook;
  // An SDK that is already running is not initialized again, just reported.
  if (facebook.IsInitialized()) return OnInitComplete();
  facebook.Initialize(OnInitComplete, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void PVSDKFacebookTrackManager::TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) {
  Send(eventName, 0, eventParams);
  Log::Info("{}TrackEvent: {} | params: {}", kFacebookTag, eventName, PVSDKText(eventParams));
}

void PVSDKFacebookTrackManager::TrackAdRevenue(const PVSDKParams& eventParams, double revenue) {
  // The event takes a float, while the log keeps the full double.
  Send("AdImpression", static_cast<float>(revenue), eventParams);
  Log::Info("{}TrackEvent: AdImpression | params: {} | revenue: {}", kFacebookTag, PVSDKText(eventParams), revenue);
}

void PVSDKFacebookTrackManager::Send(const std::string& eventName, float valueToSum, const PVSDKParams& eventParams) {
  platform::Parameters parameters;
  for (const auto& [key, value] : eventParams) {
    // Unlike Firebase, it takes any whole number as one.
    const auto* whole = std::get_if<std::int32_t>(&value);
    // A 32-bit 7 goes out as the number 7; ToParameter alone would make it the text "7".
    parameters.push_back(whole ? platform::Parameter{key, std::int64_t{*whole}} : ToParameter(key, value));
  }
  OutsideServices().facebook.LogAppEvent(eventName, valueToSum, parameters);
}
