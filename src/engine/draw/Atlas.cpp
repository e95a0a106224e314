/*
 * Packs bitmaps into textures and tells where each one landed. Small ones share pages, which have
 * a packer and a white square in the corner; large ones get a texture of their own. Add cuts the
 * part with its border, finds a place and uploads it. Empty and Clear make earlier tiles invalid,
 * so whoever keeps tiles must drop them at the same time.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace {

constexpr int kWhiteSide = 4;

/// No power of two, like all other textures: a software driver would stop to compile a shader for each kind.
int PageSide(const platform::Screen& screen) { return screen.Size().y * screen.Density() > 1500 ? 2040 : 1020; }

/// Large enough for a whole scene, since each step from one page to another in a frame costs a batch.
int MainPageSide(const platform::Screen& screen) {
  constexpr float kScreenHeights = 1.6F;
  constexpr int kLongestSide = 4096;
  // A screen 1080 pixels high gives a side of 1728.
  const auto side = static_cast<int>(kScreenHeights * screen.Size().y * screen.Density());
  return std::clamp(side, PageSide(screen), kLongestSide);
}

bool IsLarge(int width, int height, int pageSide) {
  // On a page of 1020 this means wider than 765, taller than 170 or more than 86700 texels in
  // area.
  return width > pageSide * 3 / 4 || height > pageSide / 6 || width * height > pageSide * pageSide / 12;
}

}  // namespace

Tile Atlas::Add(const platform::Bitmap& bitmap, const TexelRect& part, Surround surround) {
  if (part.width <= 0 || part.height <= 0) return {};
  _screen = &Engine::Host().screen;
  // The cut is one texel larger on each side, so a part of 20 by 10 takes 22 by 12 in the texture.
  platform::Bitmap texels = Bitmaps::Cut(bitmap, {part.x - 1, part.y - 1, part.width + 2, part.height + 2}, surround);
  Tile tile{.opaque = Bitmaps::IsOpaque(texels)};
  if (!tile.opaque) Bitmaps::Bleed(texels);

  TexelRect place;
  const Sheet& sheet = Place(texels.width, texels.height, place);
  _screen->UpdateTexture(sheet.texture, place.x, place.y, texels);
  // Steps over the border, so that the tile's coordinates span only the part itself.
  const Vec2 corner(place.x + 1, place.y + 1);
  tile.texture = sheet.texture;
  tile.uv = Rect::Between(corner / sheet.size, (corner + Vec2(part.width, part.height)) / sheet.size);
  return tile;
}

void Atlas::Empty() {
  std::erase_if(_sheets, [this](const Sheet& sheet) {
    if (!sheet.isMainPage) _screen->DestroyTexture(sheet.texture);
    return !sheet.isMainPage;
  });
  // The main page keeps its texture but gets a new packer and its white square again, so old tiles
  // on it will be overwritten.
  for (Sheet& page : _sheets) StartPage(page);
}

void Atlas::Clear() {
  for (const Sheet& sheet : _sheets) _screen->DestroyTexture(sheet.texture);
  _sheets.clear();
}

std::optional<Vec2> Atlas::White(platform::TextureId texture) const {
  const auto sheet = std::ranges::find(_sheets, texture, &Sheet::texture);
  if (sheet == _sheets.end() || !sheet->packer) return std::nullopt;
  // The middle of the white square, 2 texels from each edge, so that filtering there mixes in no
  // neighbour.
  return Vec2(kWhiteSide) / 2.F / sheet->size;
}

// Tries the pages in order and opens a new one when none has room. The returned reference is good
// only until the next sheet is added, which may move the list.
Atlas::Sheet& Atlas::Place(int width, int height, TexelRect& place) {
  const int side = PageSide(*_screen);
  if (IsLarge(width, height, side)) {
    place = {0, 0, width, height};
    return AddSheet(width, height);
  }
  for (Sheet& sheet : _sheets) {
    if (const auto found = sheet.packer ? sheet.packer->Take(width, height) : std::nullopt) {
      place = *found;
      return sheet;
    }
  }
  // The little that a game starts with is not worth the wait for the main page.
  const bool isMain = std::exchange(_hasHadPage, true) && std::ranges::none_of(_sheets, &Sheet::isMainPage);
  const int newSide = isMain ? MainPageSide(*_screen) : side;
  Sheet& page = AddSheet(newSide, newSide);
  page.isMainPage = isMain;
  StartPage(page);
  // IsLarge has kept out whatever is too big for a fresh page, so a place is expected here.
  place = page.packer->Take(width, height).value();
  return page;
}

Atlas::Sheet& Atlas::AddSheet(int width, int height) {
  return _sheets.emplace_back(Sheet{_screen->CreateTexture(width, height), Vec2(width, height)});
}

void Atlas::StartPage(Sheet& page) {
  // The white square must be the first thing taken, as the upload below and White both count on
  // the corner at 0, 0.
  page.packer.emplace(static_cast<int>(page.size.x)).Take(kWhiteSide, kWhiteSide);
  const platform::Bitmap white{kWhiteSide, kWhiteSide, std::vector<std::uint8_t>(kWhiteSide * kWhiteSide * 4, 255)};
  _screen->UpdateTexture(page.texture, 0, 0, white);
}
