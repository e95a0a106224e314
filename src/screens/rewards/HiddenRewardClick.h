#pragma once

#include "engine/ui/Button.h"
#include "screens/rewards/RewardSorter.h"

namespace Vellum::UI {

/// Shows what a gift holds for as long as it is pressed.
class HiddenRewardClick : public Component, public PressHandler {
 public:
  // Set by the template.
  Ref<RewardSorter> reward;
  Ref<Button> btn;

  RewardSorter& Reward() const { return *reward; }
  Button& Btn() const { return *btn; }
  void SetData(const std::vector<ZazeVazeSample::CurrencyInfo>& listReward) { reward->SetData(listReward); }
  void ShowRw() { reward->SetActive(true); }
  void HideRw() { reward->SetActive(false); }

  void OnPointerDown(const PointerEvent& /*event*/) override { ShowRw(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { HideRw(); }
};

}  // namespace Vellum::UI
