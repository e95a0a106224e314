#pragma once

#include <memory>
#include <string>

namespace levels {

/// Measures names and clues in the game's font, in pixels of a 1080-wide screen.
class Lettering {
 public:
  /// Throws if the font cannot be opened.
  explicit Lettering(const std::string& fontPath);
  ~Lettering();

  /// The width of the pill that shows a name under its cat.
  int LabelWidth(const std::string& name) const;
  /// Whether a clue, with its names spelled out, takes at most the two lines of its row.
  bool FitsClueRow(const std::string& text) const;

 private:
  class Font;

  std::unique_ptr<Font> _labelFont;
  std::unique_ptr<Font> _clueFont;
};

}  // namespace levels
