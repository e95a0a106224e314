#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/analytics/AnalyticID.h"
#include "player/items/CurrencyInfo.h"

class Button;

namespace ProjectTemplate {

/// Makes a button grant some items for a rewarded ad.
class CollectAds : public Component {
 public:
  // Set by the template.
  Ref<Button> _btn;
  std::vector<ZazeVazeSample::CurrencyInfo> _listCurrencyInfo;
  ZazeVazeSample::AnalyticID::LocationTracking _locationTracking{};

 private:
  void OnCreate() override;
  void OnAdClosed(bool earned);
};

}  // namespace ProjectTemplate
