#pragma once

#include "platform/Rasterizer.h"

/// The game's one font, read when it is first needed. Measures are ems. If its file is bad, that is logged once and
/// every letter is empty.
class Font {
 public:
  static platform::FontMetrics Metrics();
  /// The letter itself, or the one that stands in when the font lacks it.
  static char32_t Drawable(char32_t letter);
  static float Advance(char32_t letter);
  static float Kerning(char32_t first, char32_t second);
  static platform::Glyph Rasterize(char32_t letter, int pixelsPerEm, int outline);
};
