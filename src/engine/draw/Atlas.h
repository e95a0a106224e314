#pragma once

#include <optional>
#include <vector>

#include "engine/draw/ShelfPacker.h"
#include "platform/Screen.h"

/// A picture's place in a texture.
struct Tile {
  platform::TextureId texture = 0;  ///< 0 when the picture shows nothing.
  Rect uv;
  bool opaque = false;
};

/// The textures. Small pictures share pages, so that most of a frame is one batch; a large one has its own.
class Atlas {
 public:
  Atlas() = default;
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas() { Clear(); }

  /// Stores a part of a bitmap within a border, which keeps its neighbours from showing through the filter.
  Tile Add(const platform::Bitmap& bitmap, const TexelRect& part, Surround surround);
  /// Drops all tiles, but keeps the main page to fill again.
  void Empty();
  /// Drops all textures.
  void Clear();
  /// Where a page has a white texel, with which flat colour can join its batch; nothing for other textures.
  std::optional<Vec2> White(platform::TextureId texture) const;

 private:
  struct Sheet {
    platform::TextureId texture = 0;
    Vec2 size{};
    std::optional<ShelfPacker> packer;  // Only on a page.
    bool isMainPage = false;
  };

  Sheet& Place(int width, int height, TexelRect& place);
  Sheet& AddSheet(int width, int height);
  void StartPage(Sheet& page);

  platform::Screen* _screen = nullptr;
  std::vector<Sheet> _sheets;
  bool _hasHadPage = false;
};
