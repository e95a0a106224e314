/*
 * Passes the use of a screen or control on to TrackingManager. A Screen tracker reports from
 * OnShown, while a Button tracker only attaches TrackUse on the first frame and reports when the
 * control fires.
 */
#include "services/analytics/ScreenAnalytics.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/TrackingManager.h"

namespace ZazeVaze {

void ScreenAnalytics::OnShown() {
  if (trackingType == TrackingType::Screen) TrackingManager::Instance()->TrackGameScreen(screenID);
}

void ScreenAnalytics::OnFirstFrame() {
  if (trackingType != TrackingType::Button) return;
  // A node without a button or a toggle is skipped, and one that has both reports the uses of
  // both.
  if (auto* button = GetNode().Find<Button>()) button->onClick.Add(Bind(&ScreenAnalytics::TrackUse));
  if (auto* toggle = GetNode().Find<Toggle>()) toggle->onValueChanged.Add(Bind(&ScreenAnalytics::TrackUse));
}

void ScreenAnalytics::TrackUse() { TrackingManager::Instance()->TrackButtonGameScreen(screenID, buttonID); }

}  // namespace ZazeVaze
