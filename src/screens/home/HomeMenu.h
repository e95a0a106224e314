#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "foundation/patterns/SceneSingleton.h"

class Button;
class Image;
class Label;

namespace ProjectTemplate::Scripts::UI {

/// The home page: the levels ahead, and the button that plays the first of them.
class HomeMenu : public ZazeVaze::SceneSingleton<HomeMenu> {
 public:
  // Set by the template.
  /// The first shows the current level, the rest those after it. Past the last level, a text's parent is hidden.
  std::vector<Ref<Label>> _listLevelText;
  Ref<Button> _playBtn;
  Ref<Label> _txtPlayBtn;
  Ref<Image> _playBtnImg, _chairSlotImg;
  /// The look of a hard level.
  Sprite _playBtnHard, _chairSlotHard;
  Ref<Node> _hardChild;

  static bool IsHome() { return IsInstanceValid(); }

 private:
  void OnCreate() override;
  void Play();
};

}  // namespace ProjectTemplate::Scripts::UI
