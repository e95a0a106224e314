/*
 * Measures, copies and patches bitmaps held as one unpadded run of rows, four bytes to a texel
 * with alpha last. No state lives between calls, and only Bleed changes the bitmap it is given.
 * Cut folds coordinates that fall outside the bitmap, while FlatColor reads its part as given, so
 * that part has to lie inside.
 */
#include "engine/draw/Bitmaps.h"

#include <algorithm>
#include <cstring>

using platform::Bitmap;

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

template <class AnyBitmap>
auto* TexelAt(AnyBitmap& bitmap, int x, int y) {
  // Widened before multiplying, so that the offset into a large bitmap does not overflow an int.
  return bitmap.pixels.data() + (static_cast<std::ptrdiff_t>(y) * bitmap.width + x) * kChannels;
}

/// The row or column that stands for one which may lie outside; negative for none.
int Fold(int at, int size, Surround surround) {
  if (at >= 0 && at < size) return at;
  if (surround == Surround::Clear) return -1;
  // The remainder of a negative number is negative, hence the second one: -1 in a size of 4 gives
  // (-1 + 4) % 4 = 3.
  return surround == Surround::Edge ? std::clamp(at, 0, size - 1) : (at % size + size) % size;
}

// Only colour is written and alpha stays 0, so a texel patched earlier is never a source for the
// next, and Bleed can work in place. With no visible neighbour the texel is copied onto itself,
// which memmove allows.
void TakeNeighbourColor(Bitmap& bitmap, int x, int y) {
  const std::uint8_t* strongest = TexelAt(bitmap, x, y);
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
      const std::uint8_t* neighbour = TexelAt(bitmap, column, row);
      if (neighbour[kAlpha] > strongest[kAlpha]) strongest = neighbour;
    }
  }
  std::memmove(TexelAt(bitmap, x, y), strongest, kAlpha);
}

}  // namespace

TexelRect Bitmaps::Ink(const Bitmap& bitmap) {
  int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    int first = 0, end = bitmap.width;
    while (first < end && TexelAt(bitmap, first, y)[kAlpha] == 0) ++first;
    while (first < end && TexelAt(bitmap, end - 1, y)[kAlpha] == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (bottom == 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // `right` and `bottom` are exclusive: ink in columns 3 to 5 of 10 gives 3 and 6, which grow to 2
  // and 7, a width of 5.
  return {left, top, std::min(right + 1, bitmap.width) - left, std::min(bottom + 1, bitmap.height) - top};
}

bool Bitmaps::IsOpaque(const Bitmap& bitmap) {
  for (std::size_t at = kAlpha; at < bitmap.pixels.size(); at += kChannels) {
    if (bitmap.pixels[at] != 255) return false;
  }
  return true;
}

std::optional<Color> Bitmaps::FlatColor(const Bitmap& bitmap, const TexelRect& part) {
  if (part.width <= 0 || part.height <= 0) return std::nullopt;
  const std::uint8_t* first = TexelAt(bitmap, part.x, part.y);
  for (int y = part.y; y < part.y + part.height; ++y) {
    for (int x = part.x; x < part.x + part.width; ++x) {
      if (std::memcmp(TexelAt(bitmap, x, y), first, kChannels) != 0) return std::nullopt;
    }
  }
  return Color::Hex(first[0] << 16 | first[1] << 8 | first[2], static_cast<float>(first[kAlpha]) / 255);
}

Bitmap Bitmaps::Cut(const Bitmap& bitmap, const TexelRect& part, Surround surround) {
  Bitmap cut{part.width, part.height, {}};
  // The new bytes are zero, so what Surround::Clear skips stays transparent.
  cut.pixels.resize(static_cast<std::size_t>(part.width) * part.height * kChannels);
  // The columns that lie inside are copied in one go: for a part at x = -2, 10 wide, over a bitmap
  // 6 wide, they run from 2 up to 8.
  const int first = std::max(-part.x, 0), end = std::min(part.width, bitmap.width - part.x);
  for (int y = 0; y < part.height; ++y) {
    const int row = Fold(part.y + y, bitmap.height, surround);
    if (row < 0) continue;
    const auto copyOutside = [&](int x) {
      const int column = Fold(part.x + x, bitmap.width, surround);
      if (column >= 0) std::copy_n(TexelAt(bitmap, column, row), kChannels, TexelAt(cut, x, y));
    };
    for (int x = 0; x < first; ++x) copyOutside(x);
    std::copy_n(TexelAt(bitmap, part.x + first, row), (end - first) * kChannels, TexelAt(cut, first, y));
    for (int x = end; x < part.width; ++x) copyOutside(x);
  }
  return cut;
}

void Bitmaps::Bleed(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (TexelAt(bitmap, x, y)[kAlpha] == 0) TakeNeighbourColor(bitmap, x, y);
    }
  }
}
