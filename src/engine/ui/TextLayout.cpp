/*
 * Turns a text into one cell per letter and cuts the cells into lines that fit a width. SetText
 * fixes glyph, advance, kerning and break marks; Wrap then has EndOfLine place the cells and find
 * each line's end, which is where the next line starts. Wrap can run again for another width
 * without a new SetText.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/draw/Font.h"

namespace {

constexpr char32_t kNoBreakSpace = 0xA0;
// A text must fit the width that it was measured at, whatever rounding did on the way.
constexpr float kSlack = 0.002F;

TextLayout::Cell CellOf(char32_t code) {
  if (code == U' ' || code == U'\t' || code == kNoBreakSpace) {
    return {.glyph = U' ', .advance = Font::Advance(U' '), .breaksAfter = code != kNoBreakSpace};
  }
  // Control characters take no width, and of these only the line feed ends a line.
  if (code < U' ') return {.glyph = U' ', .endsLine = code == U'\n'};
  const char32_t glyph = Font::Drawable(code);
  return {.glyph = glyph, .advance = Font::Advance(glyph), .breaksAfter = code == U'-'};
}

}  // namespace

void TextLayout::SetText(const RichText& text) {
  _cells.clear();
  _lines.clear();
  for (const RichText::Letter& letter : text.letters) {
    Cell cell = CellOf(letter.code);
    // The font's space is narrow as it is: kerned, and under an outline, "Level 1" would read as one word.
    const char32_t before = _cells.empty() ? U' ' : _cells.back().glyph;
    if (before != U' ' && cell.glyph != U' ') cell.kerning = Font::Kerning(before, cell.glyph);
    _cells.push_back(cell);
  }
}

void TextLayout::Wrap(float width) {
  _lines.clear();
  _splitsAWord = false;
  for (int first = 0; first < std::ssize(_cells); first = _lines.back().end) {
    Line line{first, EndOfLine(first, width)};
    for (int i = first; i < line.end; ++i) {
      if (_cells[i].glyph != U' ') line.width = _cells[i].x + _cells[i].advance;
    }
    _lines.push_back(line);
  }
}

float TextLayout::Width() const {
  return _lines.empty() ? 0 : std::ranges::max_element(_lines, {}, &Line::width)->width;
}

int TextLayout::EndOfLine(int first, float width) {
  float x = 0;
  int lastBreak = first;
  for (int i = first; i < std::ssize(_cells); ++i) {
    Cell& cell = _cells[i];
    // Kerning is dropped at a line's start, where no letter stands before. Cells past the chosen
    // break get a new x with the next line.
    cell.x = i == first ? 0 : x + cell.kerning;
    x = cell.x + cell.advance;
    if (cell.endsLine) return i + 1;
    // Spaces may hang over the edge. The first cell is taken however wide, so Wrap moves on. With
    // advances of 1, no kerning and width 3, "ab cd" overflows at "c" and ends its line at 3,
    // after the space.
    if (x > width + kSlack && cell.glyph != U' ' && i > first) {
      _splitsAWord |= lastBreak == first;
      return lastBreak == first ? i : lastBreak;
    }
    if (cell.breaksAfter) lastBreak = i + 1;
  }
  return static_cast<int>(_cells.size());
}
