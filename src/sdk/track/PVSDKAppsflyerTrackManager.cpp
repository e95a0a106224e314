/*
 * Passes events, ad revenue and the player's id to AppsFlyer, turning every parameter into text on
 * the way. Init must come first, with devKey and appId filled in; StartTrack and StopTrack then
 * switch the service. Sent events and the service's responses are logged under one tag.
 */
#include "sdk/track/PVSDKAppsflyerTrackManager.h"

#include "engine/OutsideServices.h"
#include "engine/scene/Log.h"

using namespace platform;

namespace {

constexpr std::string_view kAppsflyerTag = "PavoSDK : PVSDKAppsflyerTrackManager : ";

// Keeps the order and any repeated keys; an integer 5 becomes "5" and a true flag "True".
TextPairs ToTexts(const PVSDKParams& eventParams) {
  TextPairs texts;
  for (const auto& [key, value] : eventParams) texts.emplace_back(key, PVSDKText(value));
  return texts;
}

void LogResponse(const AttributionResponse& response) {
  // Any kind other than InApp is logged as a request response.
  const bool inApp = response.kind == AttributionResponse::Kind::InApp;
  Log::Info("{}{} status code {}", kAppsflyerTag, inApp ? "AppsFlyerOnInAppResponse" : "AppsFlyerOnRequestResponse",
            response.statusCode);
}

}  // namespace

void PVSDKAppsflyerTrackManager::Init(bool isConsent) {
  AppsFlyer& appsFlyer = OutsideServices().appsFlyer;
  // Added before Initialize, so that a response to the start itself is logged too.
  appsFlyer.AddResponseListener(LogResponse);
  appsFlyer.Initialize(devKey, appId);
  // One answer fills all three fields. It is given before StartTrack, since PVSDKTrackManager
  // starts only trackers that it has initialized.
  appsFlyer.SetConsent({.subjectToGdpr = isConsent, .dataUsage = isConsent, .adsPersonalization = isConsent});
}

void PVSDKAppsflyerTrackManager::StartTrack() { OutsideServices().appsFlyer.Start(); }

void PVSDKAppsflyerTrackManager::StopTrack() { OutsideServices().appsFlyer.Stop(); }

void PVSDKAppsflyerTrackManager::SaveUserId(const std::string& userId) {
  OutsideServices().appsFlyer.SetCustomerUserId(userId);
}

void PVSDKAppsflyerTrackManager::TrackEvent(const std::string& eventName, const PVSDKParams& eventParams) {
  OutsideServices().appsFlyer.SendEvent(eventName, ToTexts(eventParams));
  Log::Info("{}TrackEvent: {} | params: {}", kAppsflyerTag, eventName, PVSDKText(eventParams));
}

void PVSDKAppsflyerTrackManager::TrackAdRevenue(const PVSDKParams& eventParams, const AdRevenue& revenue) {
  OutsideServices().appsFlyer.LogAdRevenue(revenue, ToTexts(eventParams));
  Log::Info("{}TrackAdRevenue: Ad Impression | params: {}", kAppsflyerTag, PVSDKText(eventParams));
  Log::Info("{}TrackAdRevenue : monetization:{} | mediation: {} | currency: {} | revenue: {}", kAppsflyerTag,
            revenue.monetizationNetwork, NameOf(revenue.mediationNetwork), revenue.currency, revenue.revenue);
}
