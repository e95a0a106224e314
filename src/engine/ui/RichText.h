#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

/// A text taken apart into letters, each with what the tags around it say.
struct RichText {
  static constexpr int kNoLink = -1;

  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    float alpha = 1;
    bool underlined = false;
    int link = kNoLink;  ///< An index into `links`.
  };

  std::vector<Letter> letters;
  std::vector<std::string> links;

  /// Knows <link="id">, <color=#RRGGBB> and <u> with their end tags, and <alpha=#AA>, which holds until the next one.
  /// Anything else is text, and each byte that is not UTF-8 becomes U+FFFD.
  static RichText Parse(std::string_view text);

  /// The letters alone, as UTF-8.
  std::string Plain() const;
};
