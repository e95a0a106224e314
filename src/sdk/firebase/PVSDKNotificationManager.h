#pragma once

/// Passes push tokens and messages on to the delegate.
class PVSDKNotificationManager {
 public:
  static PVSDKNotificationManager& SharedIntance();

  void RegisterFCM();
};
