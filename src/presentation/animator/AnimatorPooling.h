#pragma once

#include "engine/scene/Node.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/pool/BasePooling.h"

namespace TovixUlts {

/// A pooled object that carries an animator.
class AnimatorPooling : public ZazeVaze::BasePooling {
 public:
  // Set by the template.
  /// The first on or under this node when empty.
  Ref<TovixUlts::AnimatorController> _animatorController;

  Ref<TovixUlts::AnimatorController> AnimatorController() {
    if (!_animatorController) _animatorController = GetNode().GetInChildren<TovixUlts::AnimatorController>();
    return _animatorController;
  }
};

}  // namespace TovixUlts
