/*
 * Reads a picture's text and takes its size and borders from the root tag by plain text search,
 * without parsing XML. A DataError or an unusable root is logged and marks the file broken, and
 * the caller still gets an object. Recolouring works on the kept text and leaves it unchanged.
 */
#include "engine/draw/SvgFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"

namespace {

constexpr auto kNowhere = std::string_view::npos;

std::string_view RootTag(std::string_view text) {
  const std::size_t start = text.find("<svg");
  // Without a closing bracket the count is huge, and the tag runs to the end of the text.
  return start == kNowhere ? std::string_view() : text.substr(start, text.find('>', start) - start);
}

/// From the start of the attribute's value to the end of the tag.
std::string_view FindValue(std::string_view tag, const std::string& attribute) {
  for (std::size_t at = tag.find(attribute + '='); at != kNowhere; at = tag.find(attribute + '=', at + 1)) {
    // The space before the name keeps "width" from matching inside "stroke-width".
    if (std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
      return tag.substr(std::min(at + attribute.size() + 2, tag.size()));
    }
  }
  return {};
}

/// The attribute's first numbers; 0 for those that it lacks.
std::array<float, 4> Numbers(std::string_view tag, const std::string& attribute) {
  std::array<float, 4> numbers{};
  std::string_view rest = FindValue(tag, attribute);
  for (float& number : numbers) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
    // Where no number stands, from_chars moves nothing and leaves the 0, so the remaining numbers
    // stay 0 too.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
    if (!std::isfinite(number)) number = 0;
  }
  return numbers;
}

// The character after the colour must not be a letter or digit, so #FFF does not match the start
// of #FFFFFF.
bool StartsWithColor(std::string_view text, std::string_view color) {
  return !color.empty() && text.starts_with(color) &&
         (text.size() == color.size() || !std::isalnum(static_cast<unsigned char>(text[color.size()])));
}

void ReadRoot(SvgFile& file) {
  const std::string_view root = RootTag(file.text);
  Vec2 size(Numbers(root, "width")[0], Numbers(root, "height")[0]);
  // A viewBox of "0 0 64 32" gives 64 by 32.
  if (size.x <= 0 || size.y <= 0) size = {Numbers(root, "viewBox")[2], Numbers(root, "viewBox")[3]};
  if (size.x <= 0 || size.y <= 0) return file.Break("it is not an SVG picture with a size");
  const auto [left, top, right, bottom] = Numbers(root, "data-border");
  if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y) {
    return file.Break("its data-border does not fit the picture");
  }
  // Set only after the checks, so a broken file keeps its size of 1 by 1 and has no borders.
  file.size = size;
  file.borderTopLeft = {left, top};
  file.borderBottomRight = {right, bottom};
}

}  // namespace

SvgFile SvgFile::Read(std::string_view path) {
  SvgFile file{.name = std::string(path) + ".svg"};
  try {
    file.text = Resources::ReadFile(path, ".svg");
    ReadRoot(file);
  } catch (const DataError& error) {
    Log::Error(error.what());
    file.broken = true;
  }
  return file;
}

std::string SvgFile::Recoloured(const Palette& palette) const {
  std::string result;
  result.reserve(text.size());
  for (std::string_view rest = text; !rest.empty();) {
    // The first pair that fits wins. Its replacement goes straight to the result and is not
    // searched, so a palette can exchange two colours.
    const auto swap =
        std::ranges::find_if(palette, [&](const auto& pair) { return StartsWithColor(rest, pair.first); });
    const bool found = swap != palette.end();
    result += found ? std::string_view(swap->second) : rest.substr(0, 1);
    rest.remove_prefix(found ? swap->first.size() : 1);
  }
  return result;
}

void SvgFile::Break(std::string_view problem) {
  Log::Error("{}: {}", name, problem);
  broken = true;
}
