#pragma once

#include "engine/scene/Component.h"

class Label;

namespace ZazeVaze {

enum class TextType { Coin, Diamond, Level };

/// A counter that shows one of the player's numbers, and follows it while it is shown.
class TextData : public Component {
 public:
  // Set by the template.
  TextType textType = TextType::Coin;
  /// This node's when empty.
  Ref<Label> txtOut;

  void UpdateText();

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace ZazeVaze
