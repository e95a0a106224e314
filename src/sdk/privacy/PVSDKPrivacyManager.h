#pragma once

#include "sdk/base/PVSDKBaseManager.h"

/// The player's consent, which the ad mediation asks for and keeps.
class PVSDKPrivacyManager : public PVSDKBaseManager {
 public:
  static PVSDKPrivacyManager& SharedIntance();

  void InitPrivacy() {}
  /// Lets a player who has answered before answer again.
  void LoadAndShowCmpFlow();
};
