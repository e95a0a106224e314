#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"
#include "foundation/events/Args.h"
#include "platform/Geometry.h"

namespace ZazeVaze {

/// Keeps a panel clear of the banner. The room that it makes is given back only once ads have been removed.
class CanvasDetechBanner : public Component {
 public:
  // Set by the template.
  Ref<Node> rectTransform;
  /// The room to leave at each end.
  float top = 0, bottom = 0;
  /// Move between these two places instead of shrinking.
  bool useForAnchor = false;
  Vec2 anchorPosBanner{0, 0}, anchorPosNormal{0, 0};
  /// Wait a moment before giving the room back, in case the banner returns.
  bool keepPosition = false;

  /// What the last panel was told, for those that are shown later.
  static inline PerRun<bool> isShowBanner;

  void CheckBanner(bool isShow);

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnBannerShowing(Component* sender, const Args& args);
  void BackToNormal();

  RoutineHandle _delayedReturn;
};

}  // namespace ZazeVaze
