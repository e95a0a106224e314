#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A picture that fills its node's rectangle; without a sprite, flat colour.
class Image : public Graphic {
 public:
  enum class Mode {
    Stretched,
    Fitted,  ///< As large as fits, in its own proportions.
    Sliced,  ///< The sprite's border keeps its size.
    Tiled,
  };

  Sprite sprite;
  Mode mode = Mode::Fitted;
  /// Tiled: how far the pattern has scrolled, in tiles.
  Vec2 textureOffset{0, 0};

  /// Gives the node the sprite's own size.
  void SetNativeSize();
  void Draw(Painter& painter) override;
};
