#pragma once

#include "engine/scene/Component.h"

/// Switches its node off for good once the ads have been removed, so that nobody pays for that twice.
class RemoveAdsOffer : public Component {
 private:
  void OnCreate() override;
  void Withdraw() { SetActive(false); }
};
