/*
 * Paints a draw list into a bitmap on the processor. PaintInSoftware starts from the background
 * colour and takes the batches in order; Place snaps each triangle's corners to a fine grid, and
 * Fill tests pixel centres against three Sides, mixes the colours, samples the texture and blends.
 * A sheet is first painted at full strength, and the backdrop saved before it is then blended back
 * over it. The picture stays solid throughout: its alpha bytes are 255 from the start, and Blend
 * leaves them alone.
 */
#include "host/headless/SoftwarePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {

using namespace platform;

/// Corners snap to this fraction of a pixel, so that whole numbers decide which triangle a pixel belongs to.
constexpr std::int64_t kSubpixels = 256;
// Corners stay within 2^28 subpixels, so a product of two differences in Fill is at most 2^58 and
// fits 64 bits.
constexpr float kFarthestPixel = 1 << 20;

/// From 0 to 1, with straight alpha.
struct Paint {
  float r = 0, g = 0, b = 0, a = 0;

  static Paint From(const std::uint8_t* bytes) {
    constexpr float kUnit = 1.0F / 255;
    return {bytes[0] * kUnit, bytes[1] * kUnit, bytes[2] * kUnit, bytes[3] * kUnit};
  }

  Paint operator+(const Paint& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  Paint operator*(const Paint& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Paint operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

struct Corner {
  std::int64_t x, y;
  Paint color;
  Vec2 uv;
};

/// Twice the area between a triangle's side and a pixel's centre: the weight of the corner across from that side.
struct Side {
  // Half a column and half a row are added because a pixel's centre lies there, not at its corner.
  // For the triangle (0, 0), (256, 0), (0, 256) in subpixels, pixel (0, 0) weighs 0 on the slanted
  // side, where least is 1, so it is left out. The triangle beyond runs that side the other way,
  // gets least 0 and takes the pixel.
  Side(const Corner& from, const Corner& to)
      : perColumn((from.y - to.y) * kSubpixels),
        perRow((to.x - from.x) * kSubpixels),
        atOrigin(from.x * to.y - from.y * to.x + (perColumn + perRow) / 2),
        least(perColumn > 0 || (perColumn == 0 && perRow > 0) ? 0 : 1) {}

  std::int64_t At(int x, int y) const { return atOrigin + perColumn * x + perRow * y; }

  std::int64_t perColumn, perRow, atOrigin;
  /// A centre right on a side goes to only one of the two triangles that share it.
  std::int64_t least;
};

struct Area {
  int left, top, right, bottom;
};

std::uint8_t ToByte(float fraction) {
  return static_cast<std::uint8_t>(std::lrint(std::clamp(fraction, 0.0F, 1.0F) * 255));
}

// Held to the picture, so no clip can lead Fill outside its pixels.
int Pixel(float position, int limit) { return static_cast<int>(std::clamp<long>(std::lround(position), 0, limit)); }

Paint Sample(const Bitmap& texture, Vec2 uv) {
  // Texel centres lie at halves: with 4 columns, a uv.x of 0.5 gives 1.5, an even mix of texels 1
  // and 2. At 1 it is held to 3, where across is 0 and next stays on the same texel instead of
  // running past the row.
  const float x = std::clamp(uv.x * texture.width - 0.5F, 0.0F, texture.width - 1.0F);
  const float y = std::clamp(uv.y * texture.height - 0.5F, 0.0F, texture.height - 1.0F);
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  const float across = x - column, down = y - row;
  const std::uint8_t* upper = &texture.pixels[4 * (std::size_t{1} * row * texture.width + column)];
  const std::uint8_t* lower = down > 0 ? upper + std::size_t{4} * texture.width : upper;
  const int next = across > 0 ? 4 : 0;
  return (Paint::From(upper) * (1 - across) + Paint::From(upper + next) * across) * (1 - down) +
         (Paint::From(lower) * (1 - across) + Paint::From(lower + next) * across) * down;
}

void Blend(std::uint8_t* pixel, Paint paint, bool opaque) {
  // White of alpha 0.25 on black gives 64.
  if (!opaque) paint = paint * paint.a + Paint::From(pixel) * (1 - paint.a);
  pixel[0] = ToByte(paint.r);
  pixel[1] = ToByte(paint.g);
  pixel[2] = ToByte(paint.b);
}

// The far edges are exclusive: corners from 300 to 700 subpixels give columns 1 and 2, with right
// at 3.
Area Around(const std::array<Corner, 3>& corners, const Area& clip) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return {std::max(clip.left, static_cast<int>(left / kSubpixels)),
          std::max(clip.top, static_cast<int>(top / kSubpixels)),
          std::min(clip.right, static_cast<int>(right / kSubpixels) + 1),
          std::min(clip.bottom, static_cast<int>(bottom / kSubpixels) + 1)};
}

void Fill(Bitmap& picture, std::array<Corner, 3> corners, const Bitmap* texture, const Area& clip, bool opaque) {
  auto& [a, b, c] = corners;
  const std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (area == 0) return;
  // With the corners turned one way round, the three weights are positive inside the triangle.
  // They add up to its doubled area, so the shares below add up to 1.
  if (area < 0) std::swap(b, c);

  const Side facingA(b, c), facingB(c, a), facingC(a, b);
  const float perArea = 1 / static_cast<float>(std::abs(area));
  const Area box = Around(corners, clip);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const std::int64_t nearA = facingA.At(x, y), nearB = facingB.At(x, y), nearC = facingC.At(x, y);
      if (nearA < facingA.least || nearB < facingB.least || nearC < facingC.least) continue;

      const float ofA = nearA * perArea, ofB = nearB * perArea, ofC = nearC * perArea;
      Paint paint = a.color * ofA + b.color * ofB + c.color * ofC;
      if (texture) paint = paint * Sample(*texture, a.uv * ofA + b.uv * ofB + c.uv * ofC);
      Blend(&picture.pixels[4 * (std::size_t{1} * y * picture.width + x)], paint, opaque);
    }
  }
}

Corner Place(const Vertex& vertex, float density) {
  const auto snap = [density](float position) {
    // fmin and fmax prefer a number to a NaN, so a NaN position ends at the far limit rather than
    // reaching llround.
    return std::llround(std::fmax(-kFarthestPixel, std::fmin(position * density, kFarthestPixel)) * kSubpixels);
  };
  return {snap(vertex.position.x), snap(vertex.position.y), Paint::From(vertex.color), vertex.uv};
}

Bitmap Plain(Vec2 size, const Color& color) {
  Bitmap picture{static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
  picture.pixels.resize(std::size_t{4} * picture.width * picture.height, 255);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    Blend(&picture.pixels[i], {color.r, color.g, color.b, 1}, true);
  }
  return picture;
}

void PaintBatch(Bitmap& picture, const DrawList& frame, const Batch& batch, const Bitmap* texture, float density) {
  const Vec2 min = batch.clip.Min() * density, max = batch.clip.Max() * density;
  const Area clip{Pixel(min.x, picture.width), Pixel(min.y, picture.height), Pixel(max.x, picture.width),
                  Pixel(max.y, picture.height)};
  const auto corner = [&](int index) {
    return Place(frame.vertices.at(batch.firstVertex + frame.indices.at(batch.firstIndex + index)), density);
  };
  // Seven indices make two triangles; the odd one is passed over.
  for (int i = 0; i + 2 < batch.indexCount; i += 3) {
    Fill(picture, {corner(i), corner(i + 1), corner(i + 2)}, texture, clip, batch.opaque);
  }
}

/// On a solid picture, letting the backdrop back through a sheet is the same as laying the sheet on see-through.
void ShowThrough(Bitmap& picture, const Bitmap& backdrop, const Sheet& sheet, float density) {
  // One pixel more on each side takes in edges that rounding pushed past the bounds. Where the
  // sheet drew nothing, the backdrop is blended with itself and nothing changes.
  const Vec2 min = sheet.bounds.Min() * density - 1.F, max = sheet.bounds.Max() * density + 1.F;
  for (int y = Pixel(min.y, picture.height); y < Pixel(max.y, picture.height); ++y) {
    for (int x = Pixel(min.x, picture.width); x < Pixel(max.x, picture.width); ++x) {
      const std::size_t at = 4 * (std::size_t{1} * y * picture.width + x);
      // At opacity 0.25 the backdrop gets alpha 0.75, and the sheet keeps the remaining quarter.
      Blend(&picture.pixels[at], Paint::From(&backdrop.pixels[at]) * Paint{1, 1, 1, 1 - sheet.opacity}, false);
    }
  }
}

}  // namespace

Bitmap PaintInSoftware(const DrawList& frame, const std::map<TextureId, Bitmap>& textures, Vec2 size, float density) {
  Bitmap picture = Plain(size * density, frame.background);
  // Moves forward only, so sheets have to come in the order of their batches, and no batch is
  // painted twice.
  int next = 0;
  const auto paintUntil = [&](int endBatch) {
    for (; next < endBatch; ++next) {
      const Batch& batch = frame.batches.at(next);
      PaintBatch(picture, frame, batch, batch.texture != 0 ? &textures.at(batch.texture) : nullptr, density);
    }
  };
  for (const Sheet& sheet : frame.sheets) {
    paintUntil(sheet.firstBatch);
    // The copy must fall between the batches below the sheet and the sheet's own.
    const Bitmap backdrop = picture;
    paintUntil(sheet.endBatch);
    ShowThrough(picture, backdrop, sheet, density);
  }
  paintUntil(static_cast<int>(frame.batches.size()));
  return picture;
}

}  // namespace host
