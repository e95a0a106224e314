/*
 * Declares a Rasterizer that turns SVG text into bitmaps and keeps at most one font, behind _font,
 * for measuring and drawing single letters.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Rasterizer.h"

namespace host {

/// Art through SDL2_image and letters through SDL2_ttf. It needs no display.
class SdlRasterizer final : public platform::Rasterizer {
 public:
  SdlRasterizer();
  ~SdlRasterizer() override;

  platform::Bitmap RasterizeSvg(std::string_view svg, int width, int height) override;

  void LoadFont(std::string file) override;
  platform::FontMetrics Metrics() override;
  bool HasGlyph(char32_t letter) override;
  float Advance(char32_t letter) override;
  float Kerning(char32_t first, char32_t second) override;
  platform::Glyph RasterizeGlyph(char32_t letter, int pixelsPerEm, int outline) override;

 private:
  // Only declared here, so the destructor has to be defined where Font is complete.
  struct Font;

  Font& Loaded();

  std::unique_ptr<Font> _font;
};

}  // namespace host
