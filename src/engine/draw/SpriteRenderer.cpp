/*
 * Stretches the sprite over a rectangle of its own size, centred on the origin.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

void SpriteRenderer::Draw(Painter& painter) {
  const Vec2 half = sprite.Size() / 2.F;
  painter.DrawStretched(sprite, Rect::Between(-half, half));
}
