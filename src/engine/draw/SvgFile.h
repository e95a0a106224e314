#pragma once

#include <string>

#include "engine/draw/Sprite.h"

/// A picture's file, and what its root element says.
struct SvgFile {
  std::string name, text;
  Vec2 size{1, 1};
  /// The edges that keep their size in a sliced image.
  Vec2 borderTopLeft{0, 0}, borderBottomRight{0, 0};
  bool broken = false;

  /// The picture at that resource path. A file that cannot be read is logged, and is broken.
  static SvgFile Read(std::string_view path);

  /// The text with all colours swapped at once, so that one swap does not feed the next.
  std::string Recoloured(const Palette& palette) const;
  /// Logs why the file is of no use.
  void Break(std::string_view problem);
};
