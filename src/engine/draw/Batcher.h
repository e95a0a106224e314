#pragma once

#include "engine/scene/Affine.h"
#include "platform/Screen.h"

struct Tile;

/// Gathers a frame's quads into as few batches as their order allows, and drops those that cannot be seen.
class Batcher {
 public:
  struct Quad {
    Affine toScreen;
    Rect rect;
    Color color;
    Rect clip;
  };

  void Begin(Vec2 screenSize, Color background);
  /// `uv` is the part of the tile's texture that the quad shows.
  void Add(const Quad& quad, const Tile& tile, const Rect& uv);
  void AddFlat(const Quad& quad);
  /// What is added between the two fades as one.
  void BeginSheet(float opacity);
  void EndSheet();
  /// Says that opaque pixels are about to fill the quad. If it spans the screen, all before it is dropped.
  void Cover(const Quad& quad);
  const platform::DrawList& Frame() const { return _frame; }

 private:
  void Append(const Quad& quad, platform::TextureId texture, const Rect& uv, bool opaque);
  platform::Batch& BatchFor(platform::TextureId texture, bool opaque, const Rect& bounds, const Rect& clip);
  bool IsLarge(const Quad& quad) const;
  bool ContinuesOpaque(platform::TextureId texture) const;
  void Clear();

  platform::DrawList _frame;
  Rect _screen;
  bool _inSheet = false;
  int _firstOpenBatch = 0;  // Those before it lie across the edge of a sheet, and take no more quads.
};
