#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// Rows of red, green, blue and straight alpha bytes, top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

/// A texture of a screen; never 0.
using TextureId = std::uint32_t;

struct Vertex {
  Vec2 position;  ///< Pixels of Screen::Size(), from the top left.
  std::uint8_t color[4];
  Vec2 uv;
};

/// Triangles that share a texture.
struct Batch {
  TextureId texture = 0;  ///< 0 for flat colour.
  bool opaque = false;    ///< Nothing shows through, so blending can be skipped.
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  ///< The indices count from firstVertex.
  Rect clip;                           ///< In the vertices' pixels.
};

/// A run of batches that is painted as one picture and then laid on see-through, so its layers still hide each other.
struct Sheet {
  int firstBatch = 0, endBatch = 0;
  float opacity = 1;
  Rect bounds;  ///< Around all that it paints, in the vertices' pixels.
};

/// One frame, back to front.
struct DrawList {
  Color background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  std::vector<Sheet> sheets;  ///< In order; none is empty, and none overlaps another's batches.
};

/// The game's screen. Like a phone's, it keeps its size however large it is shown.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual Vec2 Size() const = 0;
  /// The part that no notch or corner hides, from the bottom left.
  virtual Rect SafeArea() const = 0;
  /// Real pixels to one of Size(): what art must be rasterised at to look sharp.
  virtual float Density() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;

  /// A smoothly filtered texture, whose texels may be anything until they are written.
  virtual TextureId CreateTexture(int width, int height) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace platform
