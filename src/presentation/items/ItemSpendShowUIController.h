#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Label;

namespace ZazeVaze {

/// An amount that drops out from under a counter for a moment: red when spent, green when earned.
class ItemSpendShowUIController : public Component {
 public:
  // Set by the template.
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> iconImg;
  Ref<Label> valueTxt;
  Ref<Node> childRect;

  void SetData(Sprite icon, std::string_view text, bool isSpend);
  /// Starts over if it is still running.
  void ShowEffect();

 private:
  void OnHidden() override { Rewind(); }
  void Rewind();
  void FadeOut();
};

}  // namespace ZazeVaze
