#pragma once

#include "presentation/canvas/SingletonUI.h"

class Button;

namespace ZazeVazeSample {

/// The strip behind the banner ad. Its close button offers to remove the ads, and it goes with them.
class BgBanner : public ZazeVaze::SingletonUI<BgBanner> {
 public:
  // Set by the template.
  Ref<Button> _btnClose;
  Ref<Node> _rect;

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnFirstFrame() override;
  void OnHidden() override;
};

}  // namespace ZazeVazeSample
