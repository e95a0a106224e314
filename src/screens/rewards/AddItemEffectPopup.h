#pragma once

#include "presentation/canvas/SingletonUI.h"
#include "screens/rewards/AddItemEffect.h"

/// The clear sheet on which won coins fly to the currency bar. It credits them, and closes when the last has landed.
class AddItemEffectPopup : public ZazeVaze::SingletonUI<AddItemEffectPopup> {
 public:
  using AddItemEffect = Vellum::UI::AddItemEffect;
  using LocationTracking = ZazeVazeSample::AnalyticID::LocationTracking;

  // Set by the template.
  Ref<Node> rectTransform;

  /// From all over the screen to `posEnd`.
  void ShowCoinUI(int value, Node& posEnd, LocationTracking location, AddItemEffect::Landing callback);
  void ShowCoin(int value, AddItemEffect::PointSource startFn, AddItemEffect::PointSource endFn, Node& rect,
                LocationTracking location, AddItemEffect::Landing callback);

  static int GetCountItem(int value) { return AddItemEffect::GetCountItem(value); }
};
