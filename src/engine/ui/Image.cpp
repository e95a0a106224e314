/*
 * Draws a sprite into its node's local rectangle in one of four ways, or fills the rectangle when
 * there is no sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"

namespace {

// The smaller ratio is the scale: a 100 by 50 sprite in a 200 by 200 rectangle gets min(2, 4) = 2
// and comes out 200 by 100, centred.
Rect FitInto(const Rect& rect, Vec2 size) {
  const Vec2 half = size * std::min(rect.width / size.x, rect.height / size.y) / 2.F;
  return Rect::Between(rect.Center() - half, rect.Center() + half);
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite.Size());
}

void Image::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  if (!sprite) return painter.Fill(rect);
  switch (mode) {
    case Mode::Stretched:
      return painter.DrawStretched(sprite, rect);
    case Mode::Fitted:
      return painter.DrawStretched(sprite, FitInto(rect, sprite.Size()));
    case Mode::Sliced:
      return painter.DrawSliced(sprite, rect);
    case Mode::Tiled:
      return painter.DrawTiled(sprite, rect, textureOffset);
  }
}
