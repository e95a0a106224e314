#pragma once

#include <vector>

#include "presentation/canvas/BaseUI.h"

namespace TovixUlts {
class AnimatorController;
}

namespace ZazeVazeSample {

/// Asks for a rating. Being shown counts as having rated, whatever is chosen.
class RatePopup : public ZazeVaze::BaseUI {
 public:
  // Set by the template.
  std::vector<Ref<Node>> starOffs;
  Ref<Node> thankYouPopup, content;
  Ref<TovixUlts::AnimatorController> _animator;
  int currentIndex = 0;

  /// Five stars open the game's page in the store; fewer are thanked for, and the screen closes.
  void RateUs(int star);
  void StarClick(int /*index*/) {}

 private:
  void OnShown() override;
  Routine Thank();
};

}  // namespace ZazeVazeSample
