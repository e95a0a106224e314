#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/SvgFile.h"

/// How a picture will be drawn, which decides what is kept of it.
enum class RasterUse { Whole, Sliced, Tiled };

/// A picture at one size.
struct Raster {
  Tile tile;
  RasterUse use = RasterUse::Whole;
  Vec2 size{};                  ///< Texels of the whole picture.
  Rect ink;                     ///< What the tile holds of it, in fractions from the bottom left.
  std::optional<Color> centre;  ///< Sliced: the colour within the border, if there is only one.
};

/// A letter at one size.
struct GlyphRaster {
  Tile tile;
  Rect box;  ///< Texels from the pen, y up.
};

/// The pictures and letters of a run, and the pixels that were made of them.
class ArtCache {
 public:
  static ArtCache& Instance();

  Sprite Load(std::string_view path, const Palette& palette);
  const SvgFile& FileOf(const Sprite& sprite) const { return *_pictures.at(sprite._index).file; }
  /// The sprite at about this many texels, good until the next call; null when there is nothing to draw.
  const Raster* RasterOf(const Sprite& sprite, Vec2 texels, RasterUse use);
  const GlyphRaster& GlyphOf(char32_t letter, int pixelsPerEm, int outline);
  const Atlas& Textures() const { return _atlas; }

  /// Starts afresh once the screen's density has changed and come to rest.
  void FollowDensity();
  /// The density that the art is made for.
  float Density() const { return _density; }
  /// Frees all pixels.
  void Forget();

 private:
  struct Picture {
    SvgFile* file = nullptr;
    Palette palette;
    std::vector<Raster> rasters;
  };
  struct Source {
    SvgFile file;
    std::vector<int> pictures;
  };

  Raster* Rasterize(Picture& picture, Vec2 texels, RasterUse use);

  Atlas _atlas;
  std::map<std::string, Source, std::less<>> _sources;
  std::vector<Picture> _pictures;
  std::unordered_map<std::uint64_t, GlyphRaster> _glyphs;
  float _density = 0, _screenDensity = 0;
  int _framesAtDensity = 0;
};
