/*
 * Answers questions about letters through the host's rasteriser, after loading the font file into
 * it. Whichever method is called first triggers the load, and `loaded` keeps the outcome, so a
 * failure is neither retried nor logged again. From then on measures and glyphs come back as
 * defaults, and Drawable answers with a question mark.
 */
#include "engine/draw/Font.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Resources.h"

namespace {

constexpr std::string_view kPath = "Fonts/Quicksand-Bold", kExtension = ".ttf";

// Empty until the first attempt, then whether it succeeded.
PerRun<std::optional<bool>> loaded;

platform::Rasterizer& Rasterizer() { return Engine::Host().rasterizer; }

bool Load() {
  try {
    Rasterizer().LoadFont(Resources::ReadFile(kPath, kExtension));
    return true;
  } catch (const DataError& error) {
    Log::Error(error.what());
  } catch (const std::runtime_error& error) {
    // Unlike the message above, this one is given the file's name.
    Log::Error("{}{}: {}", kPath, kExtension, error.what());
  }
  return false;
}

bool IsUsable() {
  if (!*loaded) *loaded = Load();
  return **loaded;
}

}  // namespace

platform::FontMetrics Font::Metrics() { return IsUsable() ? Rasterizer().Metrics() : platform::FontMetrics(); }

char32_t Font::Drawable(char32_t letter) { return IsUsable() && Rasterizer().HasGlyph(letter) ? letter : U'?'; }

float Font::Advance(char32_t letter) { return IsUsable() ? Rasterizer().Advance(letter) : 0; }

float Font::Kerning(char32_t first, char32_t second) { return IsUsable() ? Rasterizer().Kerning(first, second) : 0; }

platform::Glyph Font::Rasterize(char32_t letter, int pixelsPerEm, int outline) {
  return IsUsable() ? Rasterizer().RasterizeGlyph(letter, pixelsPerEm, outline) : platform::Glyph();
}
