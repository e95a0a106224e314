#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Geometry.h"

/// Colours to swap in a picture, as they are written in its file: {"#F6A951", "#B9BECE"}.
using Palette = std::vector<std::pair<std::string, std::string>>;

/// A picture, rasterised when it is first needed at a size. A cheap handle, good for one run of the engine.
class Sprite {
 public:
  Sprite() = default;

  /// The SVG at a resource path, without its extension. A bad file is logged once, by name, and draws nothing.
  /// `data-border="left top right bottom"` on its root marks the edges that keep their size in a sliced image.
  static Sprite Load(std::string_view path, const Palette& palette = {});

  /// The size that the file gives.
  Vec2 Size() const;

  explicit operator bool() const { return _index >= 0; }
  bool operator==(const Sprite&) const = default;

 private:
  friend class ArtCache;

  int _index = -1;
};
