/*
 * Writes attribution calls to the journal and answers some of them. Start and SendEvent are
 * answered with status 200 through Respond. Stop sets _stopped, which silences SendEvent and
 * LogAdRevenue until the next Start; the other journalled calls ignore that flag.
 */
#include "host/standins/AppsFlyerStandIn.h"

#include "host/standins/Later.h"

namespace host {
namespace {

using platform::AttributionResponse;

constexpr int kHttpOk = 200;

// Appends each text under its own name. A name that occurs twice stays twice here, but the
// journal's object has one entry per name and keeps the last value.
platform::Parameters Joined(platform::Parameters parameters, const platform::TextPairs& texts) {
  for (const auto& [name, text] : texts) parameters.push_back({name, text});
  return parameters;
}

}  // namespace

// The key and the id stay out of the journal; only the call itself is written.
void AppsFlyerStandIn::Initialize(const std::string& /*devKey*/, const std::string& /*appId*/) {
  _journal.Call("Initialize");
}

void AppsFlyerStandIn::Start() {
  _stopped = false;
  _journal.Call("Start");
  Respond(AttributionResponse::Kind::Request);
}

void AppsFlyerStandIn::Stop() {
  _stopped = true;
  _journal.Call("Stop");
}

void AppsFlyerStandIn::SetDebug(bool enabled) { _journal.Call("SetDebug", {{"enabled", std::int64_t{enabled}}}); }

void AppsFlyerStandIn::SetConsent(const platform::Consent& consent) {
  _journal.Call("SetConsent", {{"subjectToGdpr", std::int64_t{consent.subjectToGdpr}},
                               {"dataUsage", std::int64_t{consent.dataUsage}},
                               {"adsPersonalization", std::int64_t{consent.adsPersonalization}}});
}

void AppsFlyerStandIn::SetCustomerUserId(const std::string& id) { _journal.Call("SetCustomerUserId", {{"id", id}}); }

void AppsFlyerStandIn::SetUninstallToken(const std::string& /*token*/) { _journal.Call("SetUninstallToken"); }

void AppsFlyerStandIn::AddResponseListener(std::function<void(const AttributionResponse&)> listener) {
  _listeners.push_back(std::move(listener));
}

void AppsFlyerStandIn::SendEvent(const std::string& name, const platform::TextPairs& values) {
  if (_stopped) return;
  _journal.Event(name, Joined({}, values));
  Respond(AttributionResponse::Kind::InApp);
}

void AppsFlyerStandIn::StartAdRevenue(bool debug) { _journal.Call("StartAdRevenue", {{"debug", std::int64_t{debug}}}); }

// Unlike SendEvent, this gives the listeners no response.
void AppsFlyerStandIn::LogAdRevenue(const platform::AdRevenue& revenue, const platform::TextPairs& extras) {
  if (_stopped) return;
  _journal.Event("ad_revenue", Joined({{"monetization_network", revenue.monetizationNetwork},
                                       {"mediation_network", std::string(NameOf(revenue.mediationNetwork))},
                                       {"currency", revenue.currency},
                                       {"revenue", revenue.revenue}},
                                      extras));
}

void AppsFlyerStandIn::Respond(AttributionResponse::Kind kind) {
  // The listeners are looked up when the response is due, so one added right after Start in the
  // same frame still hears it.
  Later([this, kind] { Notify(_listeners, AttributionResponse{kind, kHttpOk}); });
}

}  // namespace host
