#pragma once

#include "platform/Geometry.h"
#include "presentation/fitting/CameraFitter.h"

namespace TovixUlts::UI_Utility {

/// Gives a background the size it was drawn for, and scales it up until it covers a rectangle.
class BgFit : public ZazeVaze::CameraFitter {
 public:
  // Set by the template.
  /// The background; this node when empty.
  Ref<Node> _rect;
  /// What it is to cover.
  Ref<Node> _rectFit;
  Vec2 _matchSize{1080, 1920};

  void Check();

 private:
  void Refit() override { Check(); }
};

}  // namespace TovixUlts::UI_Utility
