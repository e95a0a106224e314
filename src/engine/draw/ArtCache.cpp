/*
 * Keeps the art of a run on three levels: files by path, pictures as a file with a palette, and
 * rasters as a picture at one size and use. Load deals only with the first two; pixels are made
 * when RasterOf or GlyphOf first needs them, and go into the shared atlas. FollowDensity and
 * Forget throw away the pixels but keep files and pictures, so sprites stay good and their rasters
 * are made again on demand.
 */
#include "engine/draw/ArtCache.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/draw/Font.h"
#include "engine/scene/PerRun.h"

namespace {

constexpr float kLongestSide = 4094;
// A raster serves for sizes this near to its own. Shrinking hurts less than enlarging.
constexpr float kSmallestShare = 0.94F, kLargestShare = 1.2F;
// While a window is being dragged to a new size, the old pixels are scaled.
constexpr int kFramesToNewDensity = 10;

PerRun<ArtCache> cache;

// Rounds to whole texels of at least 1 and shrinks both sides alike when one is too long: 8188 by
// 2000 has an excess of 2 and becomes 4094 by 1000.
Vec2 WholeTexels(Vec2 texels) {
  const float excess = std::max({texels.x / kLongestSide, texels.y / kLongestSide, 1.F});
  return glm::max(glm::floor(texels / excess + 0.5F), 1.F);
}

// Picks the raster of the same use whose sides differ least from those wanted. One 100 texels wide
// serves for 105, a share of 0.95, but not for 110, where the share of 0.91 is too small.
Raster* Nearest(std::vector<Raster>& rasters, Vec2 texels, RasterUse use) {
  Raster* nearest = nullptr;
  // The limits on the share keep each accepted misfit below 1, so the first match always replaces
  // this.
  float leastMisfit = 1;
  for (Raster& raster : rasters) {
    const Vec2 share = raster.size / texels;
    if (raster.use != use || std::min(share.x, share.y) < kSmallestShare ||
        std::max(share.x, share.y) > kLargestShare) {
      continue;
    }
    const float misfit = std::abs(share.x - 1) + std::abs(share.y - 1);
    if (misfit < leastMisfit) {
      leastMisfit = misfit;
      nearest = &raster;
    }
  }
  return nearest;
}

std::optional<Color> CentreColor(const SvgFile& file, const platform::Bitmap& bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  // Borders are scaled from file units to texels and rounded up, so that a texel partly in the
  // border does not count as centre. A border of 10 in a width of 100 takes 6 of 55 texels.
  const glm::ivec2 first = glm::ceil(file.borderTopLeft * size / file.size);
  const glm::ivec2 end = size - glm::ceil(file.borderBottomRight * size / file.size);
  return Bitmaps::FlatColor(bitmap, {first.x, first.y, end.x - first.x, end.y - first.y});
}

}  // namespace

ArtCache& ArtCache::Instance() { return *cache; }

Sprite ArtCache::Load(std::string_view path, const Palette& palette) {
  auto found = _sources.find(path);
  if (found == _sources.end()) found = _sources.emplace(path, Source{SvgFile::Read(path)}).first;
  Source& source = found->second;

  Sprite sprite;
  const auto known = std::ranges::find_if(source.pictures, [&](int at) { return _pictures[at].palette == palette; });
  if (known != source.pictures.end()) {
    sprite._index = *known;
  } else {
    // The list's size before the push is the index that the next line fills.
    sprite._index = source.pictures.emplace_back(_pictures.size());
    // The pointer to the file stays good as more sources are loaded, because a std::map does not
    // move its entries.
    _pictures.push_back({&source.file, palette});
  }
  return sprite;
}

const Raster* ArtCache::RasterOf(const Sprite& sprite, Vec2 texels, RasterUse use) {
  // The sum is not finite when either side is infinite or NaN, so one test covers both.
  if (!sprite || !std::isfinite(texels.x + texels.y)) return nullptr;
  Picture& picture = _pictures.at(sprite._index);
  if (picture.file->broken) return nullptr;
  texels = WholeTexels(texels);
  Raster* raster = Nearest(picture.rasters, texels, use);
  if (!raster) raster = Rasterize(picture, texels, use);
  // A raster whose tile has no texture stays listed, so the picture is not rasterized again, but
  // the caller gets null.
  return raster && raster->tile.texture != 0 ? raster : nullptr;
}

const GlyphRaster& ArtCache::GlyphOf(char32_t letter, int pixelsPerEm, int outline) {
  // The letter fills the upper half and the lower half holds size and outline, so an outline must
  // fit in 16 bits to keep keys apart. Size 32 with outline 2 gives a lower half of 32 * 65536 +
  // 2.
  const std::uint64_t key = std::uint64_t{letter} << 32 | static_cast<std::uint32_t>(pixelsPerEm << 16 | outline);
  const auto [entry, isNew] = _glyphs.try_emplace(key);
  GlyphRaster& raster = entry->second;
  if (!isNew) return raster;

  const platform::Glyph glyph = Font::Rasterize(letter, pixelsPerEm, outline);
  // A letter without pixels keeps its empty entry, so it is not rasterized at each use.
  if (glyph.bitmap.pixels.empty()) return raster;
  // A clear texel all round lets the edge fade out when the letter is turned or scaled.
  const TexelRect part{-1, -1, glyph.bitmap.width + 2, glyph.bitmap.height + 2};
  raster.tile = _atlas.Add(glyph.bitmap, part, Surround::Clear);
  // The box includes the clear texel: a glyph with top 10 and height 12 fills -2 to 10, and its
  // box runs from -3 to 11.
  const Vec2 corner(glyph.left - 1, glyph.top + 1 - part.height);
  raster.box = Rect::Between(corner, corner + Vec2(part.width, part.height));
  return raster;
}

void ArtCache::FollowDensity() {
  const float density = Engine::Host().screen.Density();
  _framesAtDensity = density == _screenDensity ? std::min(_framesAtDensity + 1, kFramesToNewDensity) : 0;
  _screenDensity = density;
  // The first density is taken at once, as there is no older art to show. A later one must hold
  // for 10 frames after the one in which it appeared.
  if (density == _density || (_density != 0 && _framesAtDensity < kFramesToNewDensity)) return;
  _density = density;
  // Rasters and glyphs go along with the textures, since their tiles would otherwise name
  // destroyed ones.
  Forget();
  _atlas.Clear();
}

void ArtCache::Forget() {
  for (Picture& picture : _pictures) picture.rasters.clear();
  _glyphs.clear();
  _atlas.Empty();
}

Raster* ArtCache::Rasterize(Picture& picture, Vec2 texels, RasterUse use) {
  platform::Bitmap bitmap;
  try {
    bitmap = Engine::Host().rasterizer.RasterizeSvg(picture.file->Recoloured(picture.palette),
                                                    static_cast<int>(texels.x), static_cast<int>(texels.y));
  } catch (const std::runtime_error& error) {
    picture.file->Break(error.what());
    return nullptr;
  }
  const Vec2 size(bitmap.width, bitmap.height);
  // Only a whole picture is trimmed to its ink. Sliced and tiled ones keep their full extent,
  // which borders and repeats are measured against.
  const TexelRect part = use == RasterUse::Whole ? Bitmaps::Ink(bitmap) : TexelRect{0, 0, bitmap.width, bitmap.height};
  // Rows of a bitmap count from the top, but ink counts from the bottom: in a height of 100, a
  // part at row 10 with height 30 starts at 60.
  const Vec2 corner(part.x, bitmap.height - part.y - part.height);
  return &picture.rasters.emplace_back(Raster{
      .tile = _atlas.Add(bitmap, part, use == RasterUse::Tiled ? Surround::Repeat : Surround::Edge),
      .use = use,
      .size = texels,
      .ink = Rect::Between(corner / size, (corner + Vec2(part.width, part.height)) / size),
      .centre = use == RasterUse::Sliced ? CentreColor(*picture.file, bitmap) : std::nullopt,
  });
}
