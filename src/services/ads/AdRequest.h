#pragma once

#include "engine/scene/Callback.h"
#include "foundation/analytics/AnalyticID.h"
#include "foundation/analytics/EventParams.h"

namespace ZazeVaze {

namespace AnalyticID = ZazeVazeSample::AnalyticID;

/// Told whether the ad was shown or, for a rewarded one, whether its reward was earned.
using AdCallback = Callback<bool>;

/// What the game asked for, on its way from the facade to the network that serves it.
struct AdRequest {
  AdCallback callback;
  AnalyticID::LocationTracking placement = AnalyticID::LocationTracking::none;
  AnalyticID::KeyAds key = AnalyticID::KeyAds::none;
  EventParams tracking;
};

}  // namespace ZazeVaze
