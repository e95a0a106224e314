#include "engine/draw/ShelfPacker.h"

#include <algorithm>

namespace {

// Shelves are cut a little higher than their first rectangle, so that its likes fit too.
constexpr int kHeightStep = 8;

}  // namespace

ShelfPacker::ShelfPacker(int side) : _side(side), _shelves{{0, side, {}}} {}

std::optional<TexelRect> ShelfPacker::Take(int width, int height) {
  const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.taken.empty() || shelf.height < height || shelf.height > shelfHeight * 3 / 2) continue;
    if (const auto place = TakeFrom(shelf, width, height)) return place;
  }
  for (auto shelf = _shelves.begin(); shelf != _shelves.end(); ++shelf) {
    if (!shelf->taken.empty() || shelf->height < shelfHeight || width > _side) continue;
    const Shelf rest{shelf->y + shelfHeight, shelf->height - shelfHeight, {}};
    shelf->height = shelfHeight;
    const auto place = TakeFrom(*shelf, width, height);
    if (rest.height > 0) _shelves.insert(shelf + 1, rest);
    return place;
  }
  return std::nullopt;
}

void ShelfPacker::GiveBack(const TexelRect& place) {
  Shelf& shelf = *std::ranges::find(_shelves, place.y, &Shelf::y);
  std::erase_if(shelf.taken, [&](const TexelRect& taken) { return taken.x == place.x; });
  if (shelf.taken.empty()) JoinEmptyShelves();
}

std::optional<TexelRect> ShelfPacker::TakeFrom(Shelf& shelf, int width, int height) const {
  int x = 0;
  auto next = shelf.taken.begin();
  for (; next != shelf.taken.end() && next->x - x < width; ++next) x = next->x + next->width;
  if (x + width > _side) return std::nullopt;
  return *shelf.taken.insert(next, {x, shelf.y, width, height});
}

void ShelfPacker::JoinEmptyShelves() {
  for (std::size_t i = _shelves.size() - 1; i > 0; --i) {
    if (!_shelves[i].taken.empty() || !_shelves[i - 1].taken.empty()) continue;
    _shelves[i - 1].height += _shelves[i].height;
    _shelves.erase(_shelves.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
