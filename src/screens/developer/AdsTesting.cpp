/*
 * Connects the scene's toggles and buttons to the ad API. The toggles start from the API's present
 * state and write changes back to it, while rewarded and full-screen ads report their outcome to
 * the log. A routine started with the scene brings up the native ad at intervals.
 */
#include "screens/developer/AdsTesting.h"

#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/EventDispatcher.h"
#include "services/ads/API.h"

namespace ZazeVaze {
namespace {

constexpr double kFirstNativeSeconds = 2, kNextNativeSeconds = 10;

void LogOutcome(bool success) { Log::Info("Adstesting: Success: {}", success ? "True" : "False"); }

}  // namespace

void AdsTesting::OnCreate() {
  const API& api = *API::Instance();
  // The toggles are set before their listeners are added, so that showing the present state cannot
  // write it back or post BuyRemoveAds.
  _toggleNoAds->SetIsOn(api.IsRemoveAds());
  _toggleNoAdsFull->SetIsOn(api.IsRemoveAdsFull());
  _toggleTestBackfill->SetIsOn(api.IsTestBackfill());

  _toggleNoAds->onValueChanged.Add(Bind(&AdsTesting::SetNoAds));
  _toggleNoAdsFull->onValueChanged.Add(Bind(&AdsTesting::SetNoAdsFull));
  _toggleTestBackfill->onValueChanged.Add(Bind([](bool on) { API::Instance()->SetIsTestBackfill(on); }));

  _nativeAds->SetActive(false);
  StartRoutine(KeepShowingNative());
}

void AdsTesting::ShowReward() { API::Instance()->ShowReward(Bind(LogOutcome)); }

void AdsTesting::ShowInter() { API::Instance()->ShowFull(Bind(LogOutcome)); }

void AdsTesting::ShowBanner() { API::Instance()->ShowBanner(); }

void AdsTesting::ShowCollBanner() {
  API::Instance()->ShowBanner(AnalyticID::KeyAds::none, BannerPosition::Bottom, AnalyticID::LocationTracking::none, {},
                              /*normalBanner=*/false);
}

void AdsTesting::HideBanner() { API::Instance()->HideBanner(); }

void AdsTesting::ShowNative() { _nativeAds->SetActive(true); }

void AdsTesting::SetNoAds(bool on) {
  API::Instance()->SetIsRemoveAds(on);
  // Tells listeners as a purchase would; switching off only clears the flag and posts nothing.
  if (on) PostEvent(*this, EventID::BuyRemoveAds);
}

void AdsTesting::SetNoAdsFull(bool on) {
  API::Instance()->SetIsRemoveAdsFull(on);
  // Posts the same event as SetNoAds, so listeners have to ask the API which of the two flags is
  // set.
  if (on) PostEvent(*this, EventID::BuyRemoveAds);
}

Routine AdsTesting::KeepShowingNative() {
  co_await Seconds(kFirstNativeSeconds);
  while (true) {
    // Runs 2 seconds after the start, then at 12, 22 and so on, and brings the ad's node back if
    // it was hidden in between.
    ShowNative();
    co_await Seconds(kNextNativeSeconds);
  }
}

}  // namespace ZazeVaze
