#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "player/items/ItemResourceType.h"
#include "presentation/pool/BasePooling.h"

class Graphic;
class Image;
class Label;
class SpriteRenderer;

namespace ZazeVaze {

/// The pooled icon of an item in flight.
class ItemShowController : public BasePooling {
 public:
  ZazeVazeSample::ItemResourceType itemResourceType = ZazeVazeSample::ItemResourceType::Coin;

  /// Takes the kind's icon too.
  void SetItemType(ZazeVazeSample::ItemResourceType type);
  virtual void SetImageDisplay(Sprite sprite) = 0;
  void EnableDisplayImage(bool enable);
  void FadeInEffect(float time);
  /// Ends with MoveDone: at once or, with `effectMoveDone`, after swelling by `plusValue` and fading out.
  void SetEffectMoveDone(float endScale, float plusValue, bool effectMoveDone);
  /// Undoes the flight's changes, and returns to the pool.
  void MoveDone();

  using BasePooling::Disable;
  void Disable() override;

 private:
  virtual Graphic& Picture() const = 0;
  /// Puts a tween on the clock that this kind of icon follows.
  virtual Tween Timed(Tween tween) const = 0;
  void StopTweens();
};

/// An item's icon on a canvas. It moves in real time.
class ItemShowUIController : public ItemShowController {
 public:
  // Set by the template.
  Ref<Image> displayImage;
  /// Optional.
  Ref<Label> valueText;

  void SetImageDisplay(Sprite sprite) override;
  void SetValueText(std::string_view text);

  Node& rect() const { return GetNode(); }
  Vec2 AnchorPos() const;
  void SetAnchorPos(Vec2 position);
  /// The same with a depth, which on a flat canvas is always 0.
  glm::vec3 AnchorPos3D() const { return {AnchorPos(), 0}; }
  void SetAnchorPos3D(glm::vec3 position) { SetAnchorPos({position.x, position.y}); }

 private:
  Graphic& Picture() const override;
  Tween Timed(Tween tween) const override { return tween.InRealTime(); }
};

/// An item's icon in the world. It moves in game time.
class ItemShowSpriteController : public ItemShowController {
 public:
  // Set by the template.
  Ref<SpriteRenderer> displayImage;

  void SetImageDisplay(Sprite sprite) override;

 private:
  Graphic& Picture() const override;
  Tween Timed(Tween tween) const override { return tween; }
};

}  // namespace ZazeVaze
