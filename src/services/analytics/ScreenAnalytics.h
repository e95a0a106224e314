#pragma once

#include "engine/scene/Component.h"
#include "foundation/analytics/AnalyticID.h"

namespace ZazeVaze {

namespace AnalyticID = ZazeVazeSample::AnalyticID;

/// Reports a screen each time it is shown, or each use of the button or toggle on its own node.
class ScreenAnalytics : public Component {
 public:
  enum class TrackingType { Screen, Button };

  ScreenAnalytics() = default;
  /// A screen's tracker: `root.Add<ScreenAnalytics>(ScreenID::home)`.
  explicit ScreenAnalytics(AnalyticID::ScreenID screen) : screenID(screen), trackingType(TrackingType::Screen) {}
  /// A button's or a toggle's.
  ScreenAnalytics(AnalyticID::ScreenID screen, AnalyticID::ButtonID button) : screenID(screen), buttonID(button) {}

  // Set by the template.
  AnalyticID::ScreenID screenID = AnalyticID::ScreenID::none;
  AnalyticID::ButtonID buttonID = AnalyticID::ButtonID::none;
  TrackingType trackingType = TrackingType::Button;

  AnalyticID::ScreenID ScreenID() const { return screenID; }

 private:
  void OnShown() override;
  void OnFirstFrame() override;
  void TrackUse();
};

}  // namespace ZazeVaze
