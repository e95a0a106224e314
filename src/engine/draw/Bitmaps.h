#pragma once

#include <optional>

#include "platform/Screen.h"

/// A rectangle of whole texels, from the top left.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// What a filter finds beyond a picture's edge.
enum class Surround { Clear, Edge, Repeat };

/// The work on pixels between the rasteriser and a texture.
struct Bitmaps {
  /// The part that is not transparent, with one clear texel around it where the bitmap has one.
  static TexelRect Ink(const platform::Bitmap& bitmap);
  static bool IsOpaque(const platform::Bitmap& bitmap);
  /// The colour of a part that has only one.
  static std::optional<Color> FlatColor(const platform::Bitmap& bitmap, const TexelRect& part);
  /// Copies a part, which may reach beyond the bitmap.
  static platform::Bitmap Cut(const platform::Bitmap& bitmap, const TexelRect& part, Surround surround);
  /// Gives clear texels their neighbours' colour, so that filtering leaves no dark fringe.
  static void Bleed(platform::Bitmap& bitmap);
};
