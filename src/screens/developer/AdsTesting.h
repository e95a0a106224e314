#pragma once

#include "engine/scene/Component.h"

class Toggle;

namespace ZazeVaze {

/// Tries the ad facade out by hand, and logs what comes of it. Its scene wires the buttons.
class AdsTesting : public Component {
 public:
  // Set by the scene.
  Ref<Toggle> _toggleNoAds, _toggleNoAdsFull, _toggleTestBackfill;
  Ref<Node> _nativeAds;

  void ShowReward();
  void ShowInter();
  void ShowBanner();
  /// A collapsible one.
  void ShowCollBanner();
  void HideBanner();
  void ShowNative();

 private:
  void OnCreate() override;
  void SetNoAds(bool on);
  void SetNoAdsFull(bool on);
  Routine KeepShowingNative();
};

}  // namespace ZazeVaze
