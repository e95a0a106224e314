#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Bitmaps.h"

/// Hands out rectangles of a square in rows of like height.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : _side(side) {}

  /// Nothing when there is no room.
  std::optional<TexelRect> Take(int width, int height);

 private:
  struct Shelf {
    int y = 0, height = 0;
    int filled = 0;  // From the left.
  };

  std::optional<TexelRect> TakeFromShelves(int width, int height, int highestShelf);

  int _side;
  std::vector<Shelf> _shelves;  // From the top down, with no gaps.
};
