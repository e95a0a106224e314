/*
 * Lists the events that the SDK can report, each as a slot that the host fills and that
 * PavoSDK::Raise calls. The ad slots take the unit first, then an error or a reward if there is
 * one, then the ad's info; the tables of PVSDKAdSlots point at these members, so a changed
 * signature must be changed there too. Arguments are references, so a handler that keeps one for
 * later should copy it.
 */
#pragma once

#include "engine/scene/Callback.h"
#include "platform/services/AdMediation.h"
#include "platform/services/CloudMessaging.h"

/// Declares the handler type PVSDKOn<Event>, the slot on<Event> and its setter On<Event>.
#define PVSDK_SLOT(Event, ...)                                               \
  using PVSDKOn##Event = Callback<__VA_ARGS__>;                              \
  void On##Event(PVSDKOn##Event handler) { on##Event = std::move(handler); } \
  PVSDKOn##Event on##Event

/// All that the wrapper tells its host. A slot holds one handler, which runs on the thread that the service answers on.
struct PavoSDKDelegate {
  using Unit = const std::string&;
  using Info = const platform::AdInfo&;
  using Error = const platform::AdError&;
  using Reward = const platform::AdReward&;

  // With nothing after the name the handler type is Callback<>, a handler without arguments.
  PVSDK_SLOT(SDKInitializationEvent);
  PVSDK_SLOT(FCMTokenReceivedEvent, const platform::PushToken&);
  PVSDK_SLOT(FCMMessageReceivedEvent, const platform::PushMessage&);

  // For example, this line declares PVSDKOnBannerAdLoadedEvent, the setter OnBannerAdLoadedEvent
  // and the member onBannerAdLoadedEvent. Setting a handler again replaces the earlier one.
  PVSDK_SLOT(BannerAdLoadedEvent, Unit, Info);
  PVSDK_SLOT(BannerAdLoadFailedEvent, Unit, Error);
  PVSDK_SLOT(BannerAdClickedEvent, Unit, Info);
  PVSDK_SLOT(BannerAdRevenuePaidEvent, Unit, Info);
  PVSDK_SLOT(BannerAdExpandedEvent, Unit, Info);
  PVSDK_SLOT(BannerAdCollapsedEvent, Unit, Info);

  PVSDK_SLOT(InterstitialLoadedEvent, Unit, Info);
  PVSDK_SLOT(InterstitialLoadFailedEvent, Unit, Error);
  PVSDK_SLOT(InterstitialDisplayedEvent, Unit, Info);
  PVSDK_SLOT(InterstitialClickedEvent, Unit, Info);
  PVSDK_SLOT(InterstitialAdRevenuePaidEvent, Unit, Info);
  PVSDK_SLOT(InterstitialHiddenEvent, Unit, Info);
  PVSDK_SLOT(InterstitialAdFailedToDisplayEvent, Unit, Error, Info);

  PVSDK_SLOT(RewardedAdLoadedEvent, Unit, Info);
  PVSDK_SLOT(RewardedAdLoadFailedEvent, Unit, Error);
  PVSDK_SLOT(RewardedAdDisplayedEvent, Unit, Info);
  PVSDK_SLOT(RewardedAdClickedEvent, Unit, Info);
  PVSDK_SLOT(RewardedAdRevenuePaidEvent, Unit, Info);
  PVSDK_SLOT(RewardedAdHiddenEvent, Unit, Info);
  PVSDK_SLOT(RewardedAdFailedToDisplayEvent, Unit, Error, Info);
  PVSDK_SLOT(RewardedAdReceivedRewardEvent, Unit, Reward, Info);
};

#undef PVSDK_SLOT
