#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Bitmaps.h"

/// Hands out rectangles of a square in rows of like height, and takes them back.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side);

  /// Nothing when there is no room.
  std::optional<TexelRect> Take(int width, int height);
  void GiveBack(const TexelRect& place);

 private:
  struct Shelf {
    int y = 0, height = 0;
    std::vector<TexelRect> taken;  // From left to right.
  };

  std::optional<TexelRect> TakeFrom(Shelf& shelf, int width, int height) const;
  void JoinEmptyShelves();

  int _side;
  std::vector<Shelf> _shelves;  // From the top down, with no gaps.
};
