#pragma once

#include <string>
#include <string_view>

#include "platform/Screen.h"

namespace platform {

/// A font's vertical measures, in ems.
struct FontMetrics {
  float ascent = 0, descent = 0;
};

struct Glyph {
  Bitmap bitmap;          ///< White, cropped to its ink.
  int left = 0, top = 0;  ///< The bitmap's top left corner: pixels right of the pen and above the baseline.
};

/// Turns art and letters into pixels. Whatever cannot be read throws std::runtime_error.
class Rasterizer {
 public:
  virtual ~Rasterizer() = default;

  virtual Bitmap RasterizeSvg(std::string_view svg, int width, int height) = 0;

  /// Takes the bytes of the one font that the calls below use.
  virtual void LoadFont(std::string file) = 0;
  virtual FontMetrics Metrics() = 0;
  virtual bool HasGlyph(char32_t letter) = 0;
  /// How far the pen moves, in ems, so that a layout does not depend on the screen's density.
  virtual float Advance(char32_t letter) = 0;
  virtual float Kerning(char32_t first, char32_t second) = 0;
  /// With an outline, the letter's shape grown by that many pixels all round.
  virtual Glyph RasterizeGlyph(char32_t letter, int pixelsPerEm, int outline) = 0;
};

}  // namespace platform
