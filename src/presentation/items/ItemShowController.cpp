#include "presentation/items/ItemShowController.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/items/ItemResourceData.h"

namespace ZazeVaze {

using namespace ZazeVazeSample;

void ItemShowController::SetItemType(ItemResourceType type) {
  itemResourceType = type;
  const ItemResourceInfo* info = ItemResourceData::Instance().GetItemResourceInfo(type);
  SetImageDisplay(info ? info->icon : Sprite());
}

void ItemShowController::EnableDisplayImage(bool enable) { Picture().SetEnabled(enable); }

void ItemShowController::FadeInEffect(float time) {
  Picture().color.a = 0;
  Timed(Tween::Fade(Picture(), 1, time)).SetEase(Ease::Linear);
}

void ItemShowController::SetEffectMoveDone(float endScale, float plusValue, bool effectMoveDone) {
  constexpr float kSeconds = 0.5F;
  if (!effectMoveDone) return MoveDone();
  StopTweens();
  Timed(Tween::Scale(GetNode(), endScale + plusValue, kSeconds));
  Timed(Tween::Fade(Picture(), 0, kSeconds)).OnComplete(Bind(&ItemShowController::MoveDone));
}

void ItemShowController::MoveDone() {
  GetNode().SetScale(1);
  Picture().color = {};
  Disable();
}

void ItemShowController::Disable() {
  StopTweens();
  BasePooling::Disable();
}

void ItemShowController::StopTweens() {
  Tween::KillAll(GetNode());
  Tween::KillAll(Picture());
}

void ItemShowUIController::SetImageDisplay(Sprite sprite) { displayImage->sprite = sprite; }

void ItemShowUIController::SetValueText(std::string_view text) {
  if (valueText) valueText->SetText(text);
}

Vec2 ItemShowUIController::AnchorPos() const { return rect().AnchoredPosition(); }

void ItemShowUIController::SetAnchorPos(Vec2 position) { rect().SetAnchoredPosition(position); }

Graphic& ItemShowUIController::Picture() const { return *displayImage; }

void ItemShowSpriteController::SetImageDisplay(Sprite sprite) { displayImage->sprite = sprite; }

Graphic& ItemShowSpriteController::Picture() const { return *displayImage; }

}  // namespace ZazeVaze
