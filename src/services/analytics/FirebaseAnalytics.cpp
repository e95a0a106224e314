/*
 * Connects the analytics hub to the Firebase service. Init hands OnReady to FirebaseInstance, and
 * OnReady turns collection on, sets the device id as the user id, marks the back-end as started
 * and schedules ReportLaunch. That report goes through TrackingManager, whose events come back to
 * TrackEvent here. Both TrackEvent overloads ask FirebaseInstance again on each call and do not
 * look at the InitSuccess flag.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include "engine/OutsideServices.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/CoroutineUtils.h"
#include "platform/System.h"
#include "platform/services/FirebaseAnalytics.h"
#include "player/GameData.h"
#include "services/analytics/TrackingManager.h"
#include "services/remote/FirebaseInstance.h"

namespace ZazeVaze {
namespace {

using TovixUlts::CoroutineRunner;
using TovixUlts::CoroutineUtils;
using ZazeVazeSample::GameData;

constexpr float kLaunchReportDelay = 0.5F;

}  // namespace

void FirebaseAnalytics::Init(const std::vector<std::string>& /*args*/) {
  FirebaseInstance::CheckAndTryInit(Bound<std::function<void()>>{Id(), [this] { OnReady(); }});
}

void FirebaseAnalytics::OnReady() {
  platform::FirebaseAnalytics& service = OutsideServices().analytics;
  service.SetCollectionEnabled(true);
  mUDID = Engine::Host().system.Info().deviceId;
  service.SetUserId(mUDID);
  SetInitSuccess(true);
  Log::Info("FirebaseAnalytics Inited");
  // ReportLaunch is static and works only through singletons, so the delayed call needs nothing
  // from this object when it runs.
  CoroutineUtils::DelayedCall(*CoroutineRunner::Instance(), kLaunchReportDelay, Unowned(&ReportLaunch));
}

void FirebaseAnalytics::ReportLaunch() {
  GameData& data = *GameData::Instance();
  TrackingManager& hub = *TrackingManager::Instance();
  // The saved flag limits the first-launch time and its event to one run per set of game data. The
  // user properties below are sent on each launch, since both can change between runs.
  if (!data._check_first_launched_time()) {
    data.Set_check_first_launched_time(true);
    data.Set_first_launched_time(DateTime::Now());
    hub.TrackFirebaseEvent("ftue1_app_launched", {{"connection", TrackingManager::Connection()}});
  }
  hub.SetUserProperty("is_iap_user", data.IAPUser() > 0 ? "true" : "false");
  hub.SetUserProperty("connection", TrackingManager::Connection());
}

void FirebaseAnalytics::TrackEvent(const std::string& name) {
  if (!FirebaseInstance::HasInstance()) return;
  OutsideServices().analytics.LogEvent(name, {});
  Log::Info("FirebaseAnalytics: " + name);
}

void FirebaseAnalytics::TrackEvent(const std::string& name, const EventParams& parameters) {
  if (!FirebaseInstance::HasInstance()) return;
  platform::Parameters parsed;
  std::string text = "FirebaseAnalytics: Event name: " + name + "\n";
  for (const EventParam& parameter : parameters) {
    parsed.push_back(ParseParameter(parameter.name, parameter.value));
    text += "\n" + parameter.name + " : " + TextOf(parameter.value);
  }
  Log::Info(text);
  OutsideServices().analytics.LogEvent(name, parsed);
}

platform::Parameter FirebaseAnalytics::ParseParameter(const std::string& paramName,
                                                      const EventParam::Value& paramValue) {
  // get_if matches only the type that is held, so a bool is not taken for a whole number. The
  // value 3 goes out as a number, while true falls through to TextOf and goes out as "True".
  if (const auto* whole = std::get_if<std::int64_t>(&paramValue)) return {paramName, *whole};
  if (const auto* real = std::get_if<double>(&paramValue)) return {paramName, *real};
  return {paramName, TextOf(paramValue)};
}

}  // namespace ZazeVaze
