/*
 * Draws SVG pictures and single letters into bitmaps of four bytes a pixel, and measures letters.
 * The loaded font is opened twice: the ruler stays at kRulerSize and yields measures in ems, while
 * the pen is resized for each glyph, so drawing never disturbs measuring. LoadFont must come
 * before any measure or glyph, or Loaded throws.
 */
#include "host/common/SdlRasterizer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "host/common/Sdl.h"

namespace host {
namespace {

using platform::Bitmap;
using platform::Glyph;

/// SDL2_ttf measures in whole pixels, so measures are taken at a size at which that loses nothing.
constexpr int kRulerSize = 1000;

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPointer = std::unique_ptr<TTF_Font, FontCloser>;

// The stream reads the caller's bytes in place, so they must outlive it.
SDL_RWops* Stream(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

FontPointer OpenFont(std::string_view file) {
  // SDL_TRUE hands the stream over to the font, which reads from it for as long as it is open.
  FontPointer font(TTF_OpenFontRW(Stream(file), SDL_TRUE, kRulerSize));
  if (!font) ThrowSdlError("The font cannot be read");
  // Hinting would bend the shapes to the pixel grid of one size, and the measures have to hold for
  // all sizes.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

float NumberIn(std::string_view tag, std::string_view attribute) {
  for (std::size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
    // The character before must be a space, so that "width=" is not found inside "stroke-width=".
    // The 1 steps over the opening quote.
    if (SDL_isspace(tag[at - 1])) return std::strtof(tag.data() + at + attribute.size() + 1, nullptr);
  }
  return 0;
}

/// SDL2_image keeps a picture's proportions and rounds its size up, which leaves a half-covered row that shows as a
/// seam. So the picture itself is told its size: of two attributes with one name, the later holds.
std::string StretchedTo(std::string_view svg, int width, int height) {
  const std::size_t begin = svg.find("<svg");
  std::size_t end = svg.find('>', begin);
  // Without "<svg" the search for '>' starts at npos and fails as well, so one check covers both.
  if (end == std::string_view::npos) throw std::runtime_error("Not an SVG picture");
  // In a tag that closes itself, the attributes must go before the slash.
  if (svg[end - 1] == '/') --end;

  const std::string_view root = svg.substr(begin, end - begin);
  std::string size = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
  // A new width and height alone would only change the canvas. The old size as viewBox makes the
  // drawing scale with it: a picture of 24 by 24 asked for at 48 by 96 is stretched 2 and 4 times.
  if (root.find("viewBox") == std::string_view::npos) {
    size += fmt::format(R"( viewBox="0 0 {} {}")", NumberIn(root, "width="), NumberIn(root, "height="));
  }
  return std::string(svg).insert(end, size);
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // Outside the surface everything is clear, which RasterizeGlyph relies on when it looks up the
  // fill at shifted places.
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
  // Left and top start too large, right and bottom at 0. The latter two are exclusive, and if no
  // pixel is inked, right stays 0 and the result is empty.
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

SdlPointer<SDL_Surface> RenderLetter(TTF_Font* font, char32_t letter, int outline) {
  TTF_SetFontOutline(font, outline);
  SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
  // The outline is a lasting state of the font, so it is undone before the font is measured or
  // drawn with again.
  TTF_SetFontOutline(font, 0);
  return surface;
}

/// Where the pen stands in the picture that SDL2_ttf makes of a letter.
SDL_Point PenIn(TTF_Font* font, char32_t letter) {
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  // A letter that reaches left of the pen pushes the pen to the right: a left edge of -3 puts it
  // at 3, one of 2 leaves it at 0. The baseline lies below the top by the ascent, or by the
  // letter's height if that is greater.
  return {std::max(0, -left), std::max(TTF_FontAscent(font), top)};
}

/// The width of some letters as they are shaped, between bars that keep any overhang out of the measure.
int ShapedWidth(TTF_Font* font, std::u16string letters) {
  letters = u'|' + letters + u'|';
  std::basic_string<Uint16> text(letters.begin(), letters.end());
  int width = 0;
  TTF_SizeUNICODE(font, text.c_str(), &width, nullptr);
  return width;
}

float InEms(int rulerPixels) { return static_cast<float>(rulerPixels) / kRulerSize; }

}  // namespace

struct SdlRasterizer::Font {
  explicit Font(std::string bytes) : file(std::move(bytes)), ruler(OpenFont(file)), pen(OpenFont(file)) {}

  // Both fonts read from these bytes as long as they are open. Declared first, the string is made
  // before them and destroyed after them.
  std::string file;
  FontPointer ruler, pen;
  std::map<std::pair<char32_t, char32_t>, float> kerning;
};

SdlRasterizer::SdlRasterizer() {
  if (TTF_Init() != 0) ThrowSdlError("Fonts cannot be read");
}

SdlRasterizer::~SdlRasterizer() {
  // The fonts must be closed while the library is still running.
  _font.reset();
  TTF_Quit();
}

Bitmap SdlRasterizer::RasterizeSvg(std::string_view svg, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::string stretched = StretchedTo(svg, width, height);
  SDL_RWops* stream = Stream(stretched);
  SDL_Surface* made = IMG_LoadSizedSVG_RW(stream, width, height);
  SDL_RWclose(stream);
  const auto surface = Own(made, "Not an SVG picture");
  // The copy below takes four bytes for each requested pixel, so the surface must have exactly
  // that size.
  if (surface->w != width || surface->h != height) throw std::runtime_error("The SVG picture has no usable size");

  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return {width, height, {pixels, pixels + std::size_t{4} * width * height}};
}

void SdlRasterizer::LoadFont(std::string file) { _font = std::make_unique<Font>(std::move(file)); }

platform::FontMetrics SdlRasterizer::Metrics() {
  TTF_Font* ruler = Loaded().ruler.get();
  // SDL2_ttf gives the descent as negative. At the ruler's size, -250 becomes 0.25 em.
  return {InEms(TTF_FontAscent(ruler)), InEms(-TTF_FontDescent(ruler))};
}

bool SdlRasterizer::HasGlyph(char32_t letter) { return TTF_GlyphIsProvided32(Loaded().ruler.get(), letter) != 0; }

float SdlRasterizer::Advance(char32_t letter) {
  int advance = 0;
  TTF_GlyphMetrics32(Loaded().ruler.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
  return InEms(advance);
}

float SdlRasterizer::Kerning(char32_t first, char32_t second) {
  Font& font = Loaded();
  // Each pair is shaped once and then remembered. Letters beyond 16 bits keep the 0 inserted here,
  // because the text is measured in 16-bit units.
  const auto [entry, isNew] = font.kerning.try_emplace({first, second}, 0.0F);
  if (isNew && std::max(first, second) <= 0xFFFF) {
    // The font keeps its kerning where only the shaper reads it. The non-joiner keeps "fi" from becoming one glyph.
    const auto a = static_cast<char16_t>(first), b = static_cast<char16_t>(second);
    TTF_Font* ruler = font.ruler.get();
    // The bars and the letters' own widths cancel out, leaving the kerning. With 500 for the two
    // bars, letters of 600 and 700 and a pair measured at 1760, 1760 + 500 - 1100 - 1200 gives
    // -40, or -0.04 em.
    entry->second = InEms(ShapedWidth(ruler, {a, u'\u200C', b}) + ShapedWidth(ruler, {}) - ShapedWidth(ruler, {a}) -
                          ShapedWidth(ruler, {b}));
  }
  return entry->second;
}

Glyph SdlRasterizer::RasterizeGlyph(char32_t letter, int pixelsPerEm, int outline) {
  TTF_Font* font = Loaded().pen.get();
  if (TTF_SetFontSize(font, std::max(pixelsPerEm, 1)) != 0) ThrowSdlError("The font has no such size");
  // Taken after the size is set, since the metrics depend on it.
  const SDL_Point pen = PenIn(font, letter);
  const auto fill = RenderLetter(font, letter, 0);
  if (!fill) return {};
  const auto stroke = outline > 0 ? RenderLetter(font, letter, outline) : nullptr;
  const SDL_Surface& outer = stroke ? *stroke : *fill;
  // An outlined picture is larger by the outline on each side, so a pixel of the fill lies this
  // much further right and down in it.
  const int grown = stroke ? outline : 0;

  const SDL_Rect ink = InkOf(outer);
  // All bytes start at 255, which makes the letter white, and the loop then replaces only the
  // alpha. The offsets run from the pen to the ink's left edge and up to its top: with a baseline
  // at 30, an outline of 2 and ink from row 5, the top is 27 above.
  Glyph glyph{{ink.w, ink.h, std::vector<std::uint8_t>(std::size_t{4} * ink.w * ink.h, 255)},
              ink.x - grown - pen.x,
              pen.y + grown - ink.y};
  // The alpha is the fourth byte of each pixel.
  std::size_t alpha = 3;
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x, alpha += 4) {
      // A stroke is hollow.
      glyph.bitmap.pixels[alpha] = std::max(AlphaAt(outer, x, y), AlphaAt(*fill, x - grown, y - grown));
    }
  }
  return glyph;
}

SdlRasterizer::Font& SdlRasterizer::Loaded() {
  if (!_font) throw std::runtime_error("No font has been loaded");
  return *_font;
}

}  // namespace host
