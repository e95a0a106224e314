#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A picture in the world, centred on its node, at kPixelsPerUnit.
class SpriteRenderer : public Graphic {
 public:
  Sprite sprite;
  Sorting sorting;

  void Draw(Painter& painter) override;
  float UnitsPerPixel() const override { return 1 / kPixelsPerUnit; }
  const Sorting* OwnSorting() const override { return &sorting; }
};
