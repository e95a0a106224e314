/*
 * Starts the wrapper on the first frame, gives its delegate handlers that log or do nothing, and
 * tries its calls from buttons. PavoSDK is fetched anew for each action; the one state that this
 * code changes is whether start-up has begun.
 */
#include "sdk/example/PVSDKExampleController.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Log.h"
#include "sdk/PavoSDK.h"

namespace {

// Keeps the pointer and not a copy of the text, so pass a literal or other text that outlives the
// handler.
auto Logs(const char* line) {
  return Unowned([line] { Log::Info(line); });
}

// A push may carry no notification; an empty text is logged then.
void LogMessage(const platform::PushMessage& message) {
  Log::Info("OnFCMMessageReceivedEvent message: {}", message.notification ? message.notification->body : "");
}

}  // namespace

void PVSDKExampleController::InitPavoSDK() {
  // The old value decides: the first call gets false and goes on, a second gets true and leaves.
  if (std::exchange(isInitPavoSDK, true)) return;
  PavoSDK& sdk = PavoSDK::SharedIntance();
  sdk.InitSDK();

  // Dereferenced unchecked, so a delegate must be in place once InitSDK has returned.
  PavoSDKDelegate& delegate = *sdk.pavoSDKDelegate;
  delegate.onSDKInitializationEvent = Logs("OnSDKInitializationEvent");
  delegate.onFCMTokenReceivedEvent = Logs("OnFCMTokenReceivedEvent token: ");  // The token itself is a secret.
  delegate.onFCMMessageReceivedEvent = Unowned(LogMessage);
  delegate.onBannerAdLoadedEvent = Unowned([] {});
  delegate.onRewardedAdLoadedEvent = Logs("OnRewardedAdLoadedEvent");
  delegate.onRewardedAdLoadFailedEvent = Logs("OnRewardedAdLoadFailedEvent");
  delegate.onRewardedAdDisplayedEvent = Logs("OnRewardedAdDisplayedEvent");
  delegate.onRewardedAdClickedEvent = Logs("OnRewardedAdClickedEvent");
  delegate.onRewardedAdRevenuePaidEvent = Logs("OnRewardedAdRevenuePaidEvent");
  delegate.onRewardedAdHiddenEvent = Logs("OnRewardedAdHiddenEvent");
  delegate.onRewardedAdFailedToDisplayEvent = Logs("OnRewardedAdFailedToDisplayEvent");
  delegate.onRewardedAdReceivedRewardEvent = Logs("OnRewardedAdReceivedRewardEvent");
}

void PVSDKExampleController::OnBtnTrackAEvent() {
  Log::Info("OnBtnTrackAEvent");
  PavoSDK& sdk = PavoSDK::SharedIntance();
  sdk.TrackEvent("appLaunch", {});
  sdk.TrackEvent("newAppLaunch", {});
  // The exact types matter: for Firebase params_b stays a number and params_c, a 32-bit integer,
  // becomes the text "12345678", while Facebook gets both as numbers.
  const PVSDKParams eventParams{{"params_a", "a"}, {"params_b", 0.012345}, {"params_c", 12345678}};
  sdk.TrackEvent("event_with_params", eventParams);
  sdk.TrackEventOnlyFirebase("event_with_params_only_firebase", eventParams);
}

void PVSDKExampleController::OnBtnLoadRewarded() { PavoSDK::SharedIntance().LoadRewardedAd(rewardedAdUnitId); }

void PVSDKExampleController::OnBtnShowRewarded() { PavoSDK::SharedIntance().ShowRewardedAd(rewardedAdUnitId); }

void PVSDKExampleController::OnBtnShowDebugScreen() { PavoSDK::SharedIntance().ShowDebugScreen(); }

void PVSDKExampleController::OnBtnForceACrash() { throw std::runtime_error("test exception please ignore"); }
