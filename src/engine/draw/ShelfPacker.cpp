/*
 * Packs rectangles from left to right into shelves stacked from the top, and never takes one back.
 */
#include "engine/draw/ShelfPacker.h"

namespace {

// Shelves are cut a little higher than their first rectangle, so that its likes fit too.
constexpr int kHeightStep = 8;

}  // namespace

std::optional<TexelRect> ShelfPacker::Take(int width, int height) {
  // A height of 50 rounds up to 56 and may join shelves up to 70 high, which limits the wasted
  // height.
  const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
  if (const auto place = TakeFromShelves(width, height, shelfHeight * 5 / 4)) return place;

  const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  // With no room for a new shelf, any shelf that is high enough will do.
  if (top + shelfHeight > _side || width > _side) return TakeFromShelves(width, height, _side);
  _shelves.push_back({top, shelfHeight, width});
  return TexelRect{0, top, width, height};
}

std::optional<TexelRect> ShelfPacker::TakeFromShelves(int width, int height, int highestShelf) {
  for (Shelf& shelf : _shelves) {
    if (shelf.height < height || shelf.height > highestShelf || shelf.filled + width > _side) continue;
    shelf.filled += width;
    return TexelRect{shelf.filled - width, shelf.y, width, height};
  }
  return std::nullopt;
}
