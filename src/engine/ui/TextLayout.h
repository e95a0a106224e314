#pragma once

#include <span>
#include <vector>

#include "engine/ui/RichText.h"

/// Breaks a text into lines. All measures are ems.
class TextLayout {
 public:
  /// One for each letter of the text.
  struct Cell {
    char32_t glyph = 0;  ///< A space for whatever has no shape.
    float x = 0;         ///< From the start of its line.
    float advance = 0;
    float kerning = 0;  ///< Against the letter before.
    bool endsLine = false, breaksAfter = false;
  };

  struct Line {
    int first = 0, end = 0;
    float width = 0;  ///< Without the spaces at its end.
  };

  /// Looks the letters up in the font. Wrap must follow.
  void SetText(const RichText& text);
  /// Breaks after spaces and hyphens, and within a word only when that is wider than a line by itself.
  void Wrap(float width);

  std::span<const Cell> Cells() const { return _cells; }
  std::span<const Line> Lines() const { return _lines; }
  /// Of the widest line.
  float Width() const;
  bool SplitsAWord() const { return _splitsAWord; }

 private:
  int EndOfLine(int first, float width);

  std::vector<Cell> _cells;
  std::vector<Line> _lines;
  bool _splitsAWord = false;
};
