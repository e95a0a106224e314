/*
 * Passes events to AppsFlyer and logs them, turning parameter values into text on the way. Init
 * sets the service up from its two arguments and the debug flag, and the conversion and
 * attribution methods only write to the log.
 */
#include "services/analytics/AFAnalytics.h"

#include "engine/OutsideServices.h"
#include "platform/services/AppsFlyer.h"
#include "services/ads/API.h"

namespace ZazeVaze {

void AFAnalytics::Init(const std::vector<std::string>& args) {
  platform::AppsFlyer& service = OutsideServices().appsFlyer;
  const bool debug = API::Instance()->IsDebug();
  // The key comes first, then the app id. With fewer than two entries at() throws before the
  // service is initialized.
  service.Initialize(args.at(0), args.at(1));
  service.Start();
  service.SetDebug(debug);
  service.StartAdRevenue(debug);
}

void AFAnalytics::TrackEvent(const std::string& name) {
  OutsideServices().appsFlyer.SendEvent(name, {});
  Log::Info("AppsFlyer: " + name);
}

void AFAnalytics::TrackEvent(const std::string& name, const EventParams& parameters) {
  platform::TextPairs texts;
  for (const EventParam& parameter : parameters) {
    // The same text goes to the log and to the event. Logging is per parameter, so an empty list
    // still sends the event but logs nothing.
    texts.emplace_back(parameter.name, TextOf(parameter.value));
    Log::Info("AFAnalytics: {}- Parameters: {}--{}", name, parameter.name, texts.back().second);
  }
  OutsideServices().appsFlyer.SendEvent(name, texts);
}

void AFAnalytics::onConversionDataSuccess(const std::string& conversionData) {
  Log::Info("didReceiveConversionData {}", conversionData);
}

void AFAnalytics::onConversionDataFail(const std::string& error) {
  Log::Info("didReceiveConversionDataWithError {}", error);
}

void AFAnalytics::onAppOpenAttribution(const std::string& attributionData) {
  Log::Info("onAppOpenAttribution {}", attributionData);
}

void AFAnalytics::onAppOpenAttributionFailure(const std::string& error) {
  Log::Info("onAppOpenAttributionFailure {}", error);
}

}  // namespace ZazeVaze
