/*
 * Measures text with SDL_ttf in one font at two sizes, one for labels and one for clues. Each Font
 * makes its own TTF_Init call and matches it with a TTF_Quit; SDL_ttf counts these, so the library
 * stays up until the last Font is gone.
 */
#include "levels/check/Lettering.h"

#include <SDL_ttf.h>

#include <sstream>
#include <stdexcept>

namespace levels {
namespace {

constexpr int kLabelSize = 32;
constexpr int kLabelPadding = 36;
constexpr int kClueSize = 44;
// The row is 850 wide; the rest allows for glyphs that round differently at other window sizes.
constexpr int kClueWidth = 830;
constexpr int kClueLines = 2;

}  // namespace

class Lettering::Font {
 public:
  Font(const std::string& path, int size) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    _font = TTF_OpenFont(path.c_str(), size);
    if (_font) return;
    // The destructor does not run when a constructor throws, so the TTF_Init above is matched
    // here.
    TTF_Quit();
    throw std::runtime_error("cannot open the font " + path);
  }
  // A copy would close the same font twice.
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    // The font must be closed while the library is still up.
    TTF_CloseFont(_font);
    TTF_Quit();
  }

  int Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_font, text.c_str(), &width, nullptr);
    return width;
  }

 private:
  TTF_Font* _font;
};

Lettering::Lettering(const std::string& fontPath)
    : _labelFont(std::make_unique<Font>(fontPath, kLabelSize)),
      _clueFont(std::make_unique<Font>(fontPath, kClueSize)) {}

// Defined here because std::unique_ptr needs the complete Font to delete it.
Lettering::~Lettering() = default;

int Lettering::LabelWidth(const std::string& name) const { return _labelFont->Width(name) + kLabelPadding; }

bool Lettering::FitsClueRow(const std::string& text) const {
  std::istringstream words(text);
  std::string line;
  int lines = 1;
  for (std::string word; words >> word;) {
    line += line.empty() ? word : " " + word;
    // Wraps greedily: if a line is 800 wide and the next word makes it 860, that word begins a new
    // line.
    if (_clueFont->Width(line) <= kClueWidth) continue;
    line = word;
    ++lines;
  }
  return lines <= kClueLines;
}

}  // namespace levels
