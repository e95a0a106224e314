/*
 * Takes tagged UTF-8 apart into letters and writes letters back as plain UTF-8. The parser holds a
 * pen with the current look: a known tag changes the pen and disappears, while other text is
 * decoded letter by letter and stored with a copy of the pen. Bad input does not stop it, since
 * each failure uses up one byte and the next byte gets a fresh try.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Bounds the search for a tag's end, so that a text full of '<' does not take quadratic time.
constexpr std::size_t kLongestTag = 256;

/// Takes one letter off the front.
char32_t Decode(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one marks a
  // continuation byte, which cannot lead.
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  // Only the lead byte is gone so far, so the bytes after a broken one are still read on their
  // own.
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  // Keeps the lead's payload: for three bytes the mask is 0x0F, and 0xE2 leaves 2.
  char32_t code = lead & (0x7FU >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses codes written longer than needed, surrogates and values past the end of Unicode. C0 80
  // decodes to 0, below the 0x80 that two bytes must reach.
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

void Encode(char32_t code, std::string& text) {
  const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // U+20AC has two following bytes: the lead is E0 | 2 = E2, and the loop adds 82 and AC.
  text += static_cast<char>(kLead[following] | code >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// The value of "#" and exactly that many hexadecimal digits.
std::optional<unsigned> ParseHex(std::string_view text, std::size_t digits) {
  if (text.size() != digits + 1 || text.front() != '#') return std::nullopt;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so reaching the end proves that all
  // were digits.
  return std::from_chars(text.data() + 1, end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (const auto rgb = ParseHex(text, 6)) return Color::Hex(*rgb);
  // Eight digits carry alpha last: #FF000080 is red at 128 / 255, about half.
  if (const auto rgba = ParseHex(text, 8)) return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255);
  return std::nullopt;
}

class Parser {
 public:
  RichText Parse(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
      // When Apply refuses, only the '<' becomes a letter, so in "<a <u>" the inner tag is still
      // found.
      if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        _pen.code = Decode(text);
        _result.letters.push_back(_pen);
      }
    }
    // Moves the result out, so a parser serves for one text.
    return std::move(_result);
  }

 private:
  /// False when the tag is not one of ours.
  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return ApplyBare(tag);
    std::string_view value = tag.substr(equals + 1);
    // Quotes are optional, and go only as a pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return ApplyValue(tag.substr(0, equals), value);
  }

  bool ApplyBare(std::string_view tag) {
    if (tag == "u" || tag == "/u") {
      _pen.underlined = tag == "u";
    } else if (tag == "/link") {
      _pen.link = RichText::kNoLink;
    } else if (tag == "/color") {
      // An end tag with nothing open still vanishes from the text.
      if (_outerColors.empty()) return true;
      _pen.color = _outerColors.back();
      _outerColors.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool ApplyValue(std::string_view name, std::string_view value) {
    if (name == "link") {
      // The size before the addition is the new link's index. Each opening tag gets its own entry,
      // even for a repeated id.
      _pen.link = static_cast<int>(_result.links.size());
      _result.links.emplace_back(value);
    } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
      // Colours nest: the outer one, or none, waits here for the end tag.
      _outerColors.push_back(_pen.color);
      _pen.color = color;
    } else if (const auto alpha = name == "alpha" ? ParseHex(value, 2) : std::nullopt) {
      _pen.alpha = static_cast<float>(*alpha) / 255;
    } else {
      return false;
    }
    return true;
  }

  RichText _result;
  RichText::Letter _pen;
  std::vector<std::optional<Color>> _outerColors;
};

}  // namespace

RichText RichText::Parse(std::string_view text) { return Parser().Parse(text); }

std::string RichText::Plain() const {
  std::string text;
  for (const Letter& letter : letters) Encode(letter.code, text);
  return text;
}
