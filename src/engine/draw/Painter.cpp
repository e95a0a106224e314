/*
 * Turns a graphic's drawing calls into quads for a Batcher. The constructor settles transform,
 * tint, clip and resolution; each drawing method then drops what cannot be seen, asks the shared
 * ArtCache for pixels at that resolution, aligns the quad to the screen's pixels and adds it. With
 * no batcher the same calls still make the pixels but add nothing, so art can be prepared ahead,
 * and visibility is then ignored.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/draw/ArtCache.h"
#include "engine/draw/Batcher.h"
#include "engine/draw/Graphic.h"

namespace {

constexpr float kLargestGlyph = 512;
constexpr float kMostTiles = 4096;
constexpr float kOversampling = 1.4F;

/// Biased, so that the noise in a position of exactly one half does not decide.
Vec2 Round(Vec2 value) { return glm::floor(value + 0.51F); }

/// `part` is given in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
  return Rect::Between(whole.Min() + part.Min() * whole.Size(), whole.Min() + part.Max() * whole.Size());
}

/// The same for a texture, whose rows count from the top.
Rect UvOf(const Tile& tile, const Rect& part) {
  // The bottom quarter, y = 0 and height 0.25, starts at 1 - 0.25 = 0.75 when counted from the
  // top.
  return PartOf(tile.uv, {part.x, 1 - part.Max().y, part.width, part.height});
}

/// One third of a sliced image along one axis: where it is drawn, and the fractions of the picture that it shows.
struct Slice {
  float from, to, first, last;
};

/// The borders are given in texels. The middle keeps half a texel away from them, or the filter would smear their
/// edge along its whole length.
std::array<Slice, 3> Slices(float start, float length, float low, float high, float texels, float unitsPerTexel) {
  const float end = start + length;
  // Borders that do not fit are cut at the far end, so the three parts never overlap and the
  // middle may be empty.
  const float inner = std::min(start + low * unitsPerTexel, end), outer = std::max(end - high * unitsPerTexel, inner);
  // Halfway through the middle texels, where the half-texel insets stop so that they cannot cross:
  // 9 texels with borders of 4 give 4.5 for both `first` and `last`, the centre of the one texel
  // left.
  const float middle = (low + texels - high) / 2;
  const float first = low > 0 ? std::min(low + 0.5F, middle) : 0;
  const float last = high > 0 ? std::max(texels - high - 0.5F, middle) : texels;
  return {{{start, inner, 0, low / texels},
           {inner, outer, first / texels, last / texels},
           {outer, end, 1 - high / texels, 1}}};
}

}  // namespace

Painter::Painter(Graphic& graphic, const Placement& placement, Batcher* batcher)
    : _art(ArtCache::Instance()),
      _batcher(batcher),
      _toScreen(placement.toScreen),
      _tint(graphic.color.WithAlpha(graphic.color.a * placement.alpha)),
      _clip(placement.clip) {
  // From here on the transform takes the graphic's own units, not the node's.
  _toScreen.xAxis *= graphic.UnitsPerPixel();
  _toScreen.yAxis *= graphic.UnitsPerPixel();
  const float width = glm::length(_toScreen.xAxis), height = glm::length(_toScreen.yAxis);
  RasterScale& scale = graphic._rasterScale;
  // Only real drawing moves the remembered scale; preparing just reads it.
  if (batcher)
    scale.Follow(std::max(width, height), placement.unscaled, std::max(graphic.detail, 1.F), placement.atRest);
  const float density = _art.Density();
  // Texels per unit of the graphic. Before any scale is known the unscaled one stands in: 0.5 at
  // density 2 and detail 1 gives 1.
  _resolution = (scale.Value() > 0 ? scale.Value() : placement.unscaled) * density * graphic.detail;

  const bool upright = _toScreen.xAxis.y == 0 && _toScreen.yAxis.x == 0 && std::abs(width - height) < width * 1e-3F;
  // Physical pixels per unit, such as 1.5 * 2 = 3. It is set only when units run evenly along the
  // pixel rows and columns; at zero Snap leaves rectangles alone.
  if (batcher && upright && scale.IsExact()) _grid = width * density;
}

// The tint's alpha is set to 1 while the sheet lasts and applied once to the whole, so that
// overlapping parts do not show through each other. The destructor puts it back.
Painter::Sheet::Sheet(Painter& painter) : _painter(painter), _opacity(std::exchange(painter._tint.a, 1)) {
  _painter._batcher->BeginSheet(_opacity);
}

Painter::Sheet::~Sheet() {
  _painter._batcher->EndSheet();
  _painter._tint.a = _opacity;
}

void Painter::Draw(const Sprite& sprite, const Affine& local, Color tint, float detail) {
  const Vec2 half = sprite.Size() / 2.F;
  const Rect rect = Rect::Between(-half, half);
  const Affine toScreen = _toScreen * local;
  if (_batcher && (tint.a <= 0 || !toScreen.Bounds(rect).Overlaps(_clip))) return;
  const Raster* raster = LooseRasterOf(sprite, detail);
  if (!raster || !_batcher) return;
  // The raster holds only the inked part of the picture, so the quad shrinks to match.
  _batcher->Add({toScreen, PartOf(rect, raster->ink), _tint * tint, _clip}, raster->tile, raster->tile.uv);
}

void Painter::Prepare(const Sprite& sprite, float detail) { LooseRasterOf(sprite, detail); }

void Painter::Fill(const Rect& rect, Color tint) {
  if (!_batcher || rect.width <= 0 || rect.height <= 0) return;
  Rect snapped = Snap(rect);
  if (_grid > 0) {
    // Both edges go to their nearest pixel, so that neighbours meet; a hairline keeps one pixel.
    const Vec2 far = Snap(Rect::Between(rect.Max(), rect.Max())).Min();
    // At one pixel a unit, edges at 0.3, 1.4 and 2.9 go to 0, 1 and 3, so both neighbours share 1.
    // From 0.2 to 0.4 both edges go to 0, and the maximum restores one pixel.
    snapped = Rect::Between(snapped.Min(), glm::max(far, snapped.Min() + 1 / _grid));
  }
  _batcher->AddFlat({_toScreen, snapped, _tint * tint, _clip});
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& rect) {
  if (rect.width <= 0 || rect.height <= 0 || !Sees(rect)) return;
  // Made for the rectangle's size and not the sprite's, so the picture is not stretched from a
  // smaller one.
  const Raster* raster = _art.RasterOf(sprite, rect.Size() * _resolution, RasterUse::Whole);
  if (!raster || !_batcher) return;
  _batcher->Add({_toScreen, PartOf(Snap(rect), raster->ink), _tint, _clip}, raster->tile, raster->tile.uv);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect) {
  if (!sprite || rect.width <= 0 || rect.height <= 0 || !Sees(rect)) return;
  const SvgFile& file = _art.FileOf(sprite);
  // Borders that do not fit shrink alike on both axes, so that round ends stay round.
  const Vec2 crowding = (file.borderTopLeft + file.borderBottomRight) / rect.Size();
  // Borders of 30 and 30 in a width of 40 crowd it by 1.5, so everything shrinks to two thirds.
  // Borders that fit give 1.
  const float shrink = 1 / std::max({crowding.x, crowding.y, 1.F});
  const Raster* raster = RasterOf(sprite, shrink, RasterUse::Sliced);
  if (!raster || !_batcher) return;

  const Vec2 texels = raster->size, texelsPerPixel = texels / file.size;
  // Rounded up, so that a texel the border only partly covers is not stretched with the middle.
  // The limits keep both borders together within the texture.
  const Vec2 topLeft = glm::min(glm::ceil(file.borderTopLeft * texelsPerPixel), texels);
  const Vec2 bottomRight = glm::min(glm::ceil(file.borderBottomRight * texelsPerPixel), texels - topLeft);
  const Rect outer = Snap(rect);
  // When texels and screen pixels match to within one over the whole width, each border texel gets
  // exactly one pixel and stays sharp. Otherwise borders keep their size in units: 200 texels for
  // a file 100 wide give 0.5 a texel.
  const bool texelForPixel = _grid > 0 && std::abs(texels.x - file.size.x * shrink * _grid) < 1;
  const Vec2 step = texelForPixel ? Vec2(1 / _grid) : shrink / texelsPerPixel;
  const auto columns = Slices(outer.x, outer.width, topLeft.x, bottomRight.x, texels.x, step.x);
  // Rows run upwards, so the bottom border is the low one.
  const auto rows = Slices(outer.y, outer.height, bottomRight.y, topLeft.y, texels.y, step.y);
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      const Rect piece = Rect::Between({column.from, row.from}, {column.to, row.to});
      // A middle of one colour needs no texture. The loops hold references, so comparing addresses
      // finds the middle piece.
      if (raster->centre && &row == &rows[1] && &column == &columns[1]) {
        _batcher->AddFlat({_toScreen, piece, _tint * *raster->centre, _clip});
      } else {
        const Rect part = Rect::Between({column.first, row.first}, {column.last, row.last});
        _batcher->Add({_toScreen, piece, _tint, _clip}, raster->tile, UvOf(raster->tile, part));
      }
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 offset) {
  if (rect.width <= 0 || rect.height <= 0 || !Sees(rect)) return;
  const Raster* raster = RasterOf(sprite, 1, RasterUse::Tiled);
  if (!raster || !_batcher) return;
  const Rect outer = Snap(rect);
  // Counted in tiles: a width of 250 over tiles of 100 with offset 0.25 runs from 0.25 to 2.75, so
  // three columns are drawn and the outer two are cut.
  const Vec2 size = sprite.Size(), start = glm::fract(offset), end = start + outer.Size() / size;
  // Written as a negation so that a NaN, as from a sprite of no size, is refused along with too
  // many tiles.
  if (!(end.x * end.y < kMostTiles)) return;
  // No single tile spans the area, so the batcher is told that together they do.
  if (raster->tile.opaque && _tint.a >= 1) _batcher->Cover({_toScreen, outer, _tint, _clip});
  const glm::ivec2 count = glm::ceil(end);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 cell(column, row), from = glm::max(cell, start), to = glm::min(cell + 1.F, end);
      const Rect piece = Rect::Between(outer.Min() + (from - start) * size, outer.Min() + (to - start) * size);
      _batcher->Add({_toScreen, piece, _tint, _clip}, raster->tile,
                    UvOf(raster->tile, Rect::Between(from - cell, to - cell)));
    }
  }
}

void Painter::DrawLetter(char32_t letter, Vec2 pen, float size, float outline, Color tint) {
  // Limits the glyph to kLargestGlyph pixels an em; larger text is magnified from that.
  const float resolution = std::min(_resolution, kLargestGlyph / size);
  const int pixelsPerEm = static_cast<int>(std::lround(size * resolution));
  if (pixelsPerEm < 1) return;
  // A wanted outline keeps at least one pixel, however small the text.
  const int grown = outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * resolution)), 1, pixelsPerEm) : 0;
  const GlyphRaster& glyph = _art.GlyphOf(letter, pixelsPerEm, grown);
  if (!_batcher || glyph.tile.texture == 0) return;
  // The pen is rounded apart from the node, so that the letters of a moving text keep their distances.
  const Vec2 corner = Round(pen * resolution) + glyph.box.Min();
  // The node's own shift to the pixel grid, the same for every letter.
  const Vec2 origin = Snap({}).Min();
  const Rect rect = Rect::Between(origin + corner / resolution, origin + (corner + glyph.box.Size()) / resolution);
  _batcher->Add({_toScreen, rect, _tint * tint, _clip}, glyph.tile, glyph.tile.uv);
}

bool Painter::Sees(const Rect& rect) const { return !_batcher || _toScreen.Bounds(rect).Overlaps(_clip); }

const Raster* Painter::RasterOf(const Sprite& sprite, float scale, RasterUse use) const {
  return _art.RasterOf(sprite, sprite.Size() * (scale * _resolution), use);
}

// A sprite that lies between pixels is blurred by the filter, which shows on a coarse screen. More texels make up for
// it.
const Raster* Painter::LooseRasterOf(const Sprite& sprite, float detail) const {
  // At resolution 0.8 the factor is 1.25, at 0.5 it stops at 1.4, and from 1 upwards nothing is
  // added.
  return RasterOf(sprite, detail * std::clamp(1 / _resolution, 1.F, kOversampling), RasterUse::Whole);
}

Rect Painter::Snap(const Rect& rect) const {
  if (_grid == 0) return rect;
  const float density = _art.Density();
  const Vec2 pixel = _toScreen.Point(rect.Min()) * density;
  // The signed axes carry the shift back into units, which also holds where y runs down the screen
  // or the node is mirrored.
  const Vec2 corner = rect.Min() + (Round(pixel) - pixel) / (Vec2(_toScreen.xAxis.x, _toScreen.yAxis.y) * density);
  // The size is rounded apart from the corner, so a moving rectangle does not change size by a
  // pixel.
  return Rect::Between(corner, corner + glm::floor(rect.Size() * _grid + 0.5F) / _grid);
}
