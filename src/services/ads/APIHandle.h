#pragma once

namespace ZazeVazeSample {

/// This game's own ad policy, and its hooks into the ad layer.
struct APIHandle {
  static constexpr bool CanShowBanner = true;

  static bool IsRemoveAds() { return false; }
  /// The player has reached the level that the remote configuration names.
  static bool CanShowInter();
  static bool CanShowNative();
  static bool CanShowMrec();
  static bool CanShowAOA() { return false; }

  /// Counts the reward, in the saves and in the analytics.
  static void RewardAdRewardedEvent();

  // Moments that this game has no use for.
  static void InitAdsDone() {}
  static void ShowFull() {}
  static void ShowReward() {}
  static void InterAdImpressionEvent() {}
  static void InterAdClickEvent() {}
  static void InterAdLoadedEvent() {}
  static void InterAdLoadFailEvent() {}
  static void RewardAdImpressionEvent() {}
  static void RewardAdLoadedEvent() {}
  static void RewardAdClickedEvent() {}
  static void RewardAdShowFailedEvent() {}
};

}  // namespace ZazeVazeSample
