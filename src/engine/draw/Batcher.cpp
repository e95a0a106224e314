/*
 * Turns quads into vertices, indices and batches for one frame, in drawing order. Begin resets the
 * frame; Add and AddFlat decide on texture and opacity, and Append drops what cannot be seen and
 * extends the last batch or opens another through BatchFor. Between BeginSheet and EndSheet, quads
 * belong to a sheet with an opacity of its own, so nothing in it is treated as opaque. A batch is
 * never shared across a sheet's edge.
 */
#include "engine/draw/Batcher.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <span>

#include "engine/draw/ArtCache.h"

namespace {

// From this share of the screen on, cheaper pixels are worth a batch of their own.
constexpr float kLargeShare = 1.F / 32;

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.F, 1.F) * 255));
}

// The slack of 0.05 forgives rounding, so that a quad meant to fill the screen exactly still
// counts as doing so.
bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.05F;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
         inner.Max().y <= outer.Max().y + kSlack;
}

}  // namespace

void Batcher::Begin(Vec2 screenSize, Color background) {
  _screen = Rect::Between({0, 0}, screenSize);
  _frame.background = background;
  Clear();
}

void Batcher::Add(const Quad& quad, const Tile& tile, const Rect& uv) {
  const bool solid = tile.opaque && !_inSheet && quad.color.a >= 1;
  // A small opaque quad is drawn as opaque only if it can join an opaque batch of its texture;
  // alone, it would cost a batch for little gain.
  Append(quad, tile.texture, uv, solid && (IsLarge(quad) || ContinuesOpaque(tile.texture)));
}

void Batcher::AddFlat(const Quad& quad) {
  const bool large = IsLarge(quad);
  // A small flat quad tries to stay with the texture of the last batch, using that page's white
  // texel. A large one goes without a texture so that it can be opaque.
  const platform::TextureId current = large || _frame.batches.empty() ? 0 : _frame.batches.back().texture;
  if (const std::optional<Vec2> white = ArtCache::Instance().Textures().White(current)) {
    // Both corners are the same texel, so the whole quad samples plain white and shows just its
    // own colour.
    Append(quad, current, Rect::Between(*white, *white), false);
  } else {
    Append(quad, 0, {}, large && !_inSheet && quad.color.a >= 1);
  }
}

void Batcher::BeginSheet(float opacity) {
  _inSheet = true;
  // Closes the batches so far to further quads, so that the sheet starts with one of its own.
  _firstOpenBatch = static_cast<int>(_frame.batches.size());
  _frame.sheets.push_back({.firstBatch = _firstOpenBatch, .opacity = opacity});
}

void Batcher::EndSheet() {
  _inSheet = false;
  _firstOpenBatch = static_cast<int>(_frame.batches.size());
  platform::Sheet& sheet = _frame.sheets.back();
  // A sheet in which nothing was drawn is taken out again, and the code below can rely on at least
  // one vertex.
  if (sheet.firstBatch == _firstOpenBatch) return _frame.sheets.pop_back();

  // Starts inside out, with the minimum at the far corner, so that the first vertices pull both
  // into place.
  Vec2 min = _screen.Max(), max = _screen.Min();
  // The sheet is the last thing drawn so far, so its vertices run from its first batch to the end
  // of the list.
  for (const platform::Vertex& vertex :
       std::span(_frame.vertices).subspan(_frame.batches[sheet.firstBatch].firstVertex)) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  sheet.endBatch = _firstOpenBatch;
  sheet.bounds = Rect::Between(glm::max(min, _screen.Min()), glm::min(max, _screen.Max()));
}

void Batcher::Cover(const Quad& quad) {
  const bool upright = quad.toScreen.xAxis.y == 0 && quad.toScreen.yAxis.x == 0;
  // An opaque, upright quad that fills the screen hides all that was drawn before, so the frame so
  // far is dropped. A turned quad is left out because its bounds may cover the screen where the
  // quad does not.
  if (upright && !_inSheet && Holds(quad.clip, _screen) && Holds(quad.toScreen.Bounds(quad.rect), _screen)) Clear();
}

void Batcher::Append(const Quad& quad, platform::TextureId texture, const Rect& uv, bool opaque) {
  const std::uint8_t alpha = ToByte(quad.color.a);
  if (alpha == 0 || quad.rect.width <= 0 || quad.rect.height <= 0) return;
  const Vec2 corner = quad.toScreen.Point(quad.rect.Min());
  const Vec2 across = quad.toScreen.xAxis * quad.rect.width, up = quad.toScreen.yAxis * quad.rect.height;
  const Vec2 centre = corner + (across + up) / 2.F;
  // Half the extent of the turned quad along each axis. A square of side 10 turned by 45 degrees
  // has sides of about 7.07 on both axes, and so reaches 7.07 from its centre.
  const Vec2 reach = Vec2(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)) / 2.F;
  const Rect bounds = Rect::Between(centre - reach, centre + reach);
  if (!bounds.Overlaps(quad.clip)) return;
  // Must come before BatchFor, since it may empty the list that the batch reference points into.
  if (opaque) Cover(quad);

  platform::Batch& batch = BatchFor(texture, opaque, bounds, quad.clip);
  // Indices count from the batch's first vertex: the second quad of a batch starts at 4, wherever
  // its vertices lie in the frame.
  const int first = batch.vertexCount;
  platform::Vertex vertex{{}, {ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), alpha}, {}};
  const auto addCorner = [&](Vec2 position, Vec2 texel) {
    vertex.position = position;
    vertex.uv = texel;
    _frame.vertices.push_back(vertex);
  };
  // The corners go clockwise from the top left. The top gets the smallest v, as texture rows run
  // downward while y runs up.
  addCorner(corner + up, uv.Min());
  addCorner(corner + up + across, {uv.Max().x, uv.y});
  addCorner(corner + across, uv.Max());
  addCorner(corner, {uv.x, uv.Max().y});
  for (const int index : {0, 1, 2, 0, 2, 3}) _frame.indices.push_back(first + index);
  batch.vertexCount += 4;
  batch.indexCount += 6;
}

platform::Batch& Batcher::BatchFor(platform::TextureId texture, bool opaque, const Rect& bounds, const Rect& clip) {
  // Only a batch opened since the last sheet edge may be extended.
  if (std::ssize(_frame.batches) > _firstOpenBatch) {
    platform::Batch& last = _frame.batches.back();
    // A quad that neither clip would cut does not mind which of them it gets.
    const bool clipsAlike = last.clip == clip || (Holds(clip, bounds) && Holds(last.clip, bounds));
    if (last.texture == texture && last.opaque == opaque && clipsAlike) return last;
  }
  return _frame.batches.emplace_back(platform::Batch{.texture = texture,
                                                     .opaque = opaque,
                                                     .firstVertex = static_cast<int>(_frame.vertices.size()),
                                                     .firstIndex = static_cast<int>(_frame.indices.size()),
                                                     .clip = clip});
}

bool Batcher::IsLarge(const Quad& quad) const {
  const Affine& axes = quad.toScreen;
  // The determinant of the axes is the factor by which the transform scales areas, whatever the
  // turn. On a screen of 1920 by 1080 the limit is 64800, which a quad of 360 by 180 just meets.
  const float areaScale = std::abs(axes.xAxis.x * axes.yAxis.y - axes.xAxis.y * axes.yAxis.x);
  return quad.rect.width * quad.rect.height * areaScale >= _screen.width * _screen.height * kLargeShare;
}

bool Batcher::ContinuesOpaque(platform::TextureId texture) const {
  return !_frame.batches.empty() && _frame.batches.back().opaque && _frame.batches.back().texture == texture;
}

void Batcher::Clear() {
  _frame.vertices.clear();
  _frame.indices.clear();
  _frame.batches.clear();
  _frame.sheets.clear();
  _inSheet = false;
  // Goes back to 0 with the batches; an old value would keep new quads from joining until the list
  // had grown past it.
  _firstOpenBatch = 0;
}
