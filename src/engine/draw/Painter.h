#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Affine.h"

class ArtCache;
class Batcher;
class Graphic;
struct Raster;
enum class RasterUse;

/// What a graphic draws with. Its unit is a pixel of art around the node's pivot (see Graphic::UnitsPerPixel), and
/// all it draws is tinted by Graphic::color and faded by the groups above.
class Painter {
 public:
  /// Where and how the renderer found a graphic.
  struct Placement {
    Affine toScreen;     ///< From the node's units to the draw list's pixels.
    float unscaled = 1;  ///< Screen pixels to a pixel of art, had no node been scaled.
    float alpha = 1;
    Rect clip;
    bool atRest = false;  ///< The frame stands alone, so no motion can be seen.
  };

  /// Without a batcher it makes the pixels and draws nothing.
  Painter(Graphic& graphic, const Placement& placement, Batcher* batcher);

  /// Draws a sprite at its own size around the origin of `local`. `detail` is how much `local` enlarges it at most;
  /// keep it steady, since each new value may rasterise the sprite again.
  void Draw(const Sprite& sprite, const Affine& local, Color tint = {}, float detail = 1);
  /// Makes the pixels that such a Draw will need.
  void Prepare(const Sprite& sprite, float detail = 1);

  /// Fades what `paint` draws as one picture, in which the pieces in front still hide those behind.
  template <class Paint>
  void AsOne(Paint paint) {
    if (!_batcher || _tint.a >= 1) return paint();
    if (_tint.a <= 0) return;
    const Sheet sheet(*this);
    paint();
  }

  void Fill(const Rect& rect, Color tint = {});
  void DrawStretched(const Sprite& sprite, const Rect& rect);
  void DrawSliced(const Sprite& sprite, const Rect& rect);
  /// `offset` counts in tiles.
  void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 offset);
  /// `pen` is on the baseline. With an outline, draws the letter grown by that much.
  void DrawLetter(char32_t letter, Vec2 pen, float size, float outline, Color tint);
  /// False when all of the rectangle is off the screen or masked.
  bool Sees(const Rect& rect) const;

 private:
  /// While it lives, the painter's opacity is a sheet's.
  class Sheet {
   public:
    explicit Sheet(Painter& painter);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

   private:
    Painter& _painter;
    float _opacity;
  };

  const Raster* RasterOf(const Sprite& sprite, float scale, RasterUse use) const;
  const Raster* LooseRasterOf(const Sprite& sprite, float detail) const;
  Rect Snap(const Rect& rect) const;

  ArtCache& _art;
  Batcher* _batcher;
  Affine _toScreen;
  Color _tint;
  Rect _clip;
  float _resolution;  // Texels to a pixel of art.
  float _grid = 0;    // Real pixels to a pixel of art while edges can be laid on them; otherwise 0.
};
