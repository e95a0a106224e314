#include "presentation/items/ItemSpendShowUIController.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ZazeVaze {

void ItemSpendShowUIController::SetData(Sprite icon, std::string_view text, bool isSpend) {
  iconImg->sprite = icon;
  valueTxt->SetText(text);
  TextStyle style = valueTxt->Style();
  style.color = Color::Hex(isSpend ? 0xFF0000 : 0x00FF00);
  valueTxt->SetStyle(style);
}

void ItemSpendShowUIController::ShowEffect() {
  Rewind();
  Tween::Fade(*canvasGroup, 1, 0.25F).SetEase(Ease::Linear).InRealTime();
  Tween::AnchoredMoveY(*childRect, -100, 0.5F)
      .SetEase(Ease::OutBack)
      .InRealTime()
      .OnComplete(Bind(&ItemSpendShowUIController::FadeOut));
}

void ItemSpendShowUIController::Rewind() {
  Tween::KillAll(*canvasGroup);
  Tween::KillAll(*childRect);
  childRect->SetAnchoredPosition({0, 0});
  canvasGroup->alpha = 0;
}

void ItemSpendShowUIController::FadeOut() {
  Tween::Fade(*canvasGroup, 0, 0.5F).SetDelay(1).SetEase(Ease::Linear).InRealTime();
}

}  // namespace ZazeVaze
