#pragma once

#include <string>

#include "engine/draw/RasterScale.h"
#include "engine/scene/Component.h"
#include "platform/Geometry.h"

class Painter;

/// Art is drawn for a screen 2340 pixels high, and the camera shows 10 world units of height.
inline constexpr float kPixelsPerUnit = 234;

/// Layers draw in the order "Default", "UI"; within a layer, by order; at equal order, as in the tree.
struct Sorting {
  std::string layer = "Default";
  int order = 0;
};

/// A component that draws, in its node's own units. Under a canvas it is UI; anywhere else it is in the world.
class Graphic : public Component {
 public:
  Color color;
  /// The pointer can hit the node's rectangle, even where nothing is drawn.
  bool raycastTarget = false;
  /// How much larger than now its node will be scaled, so that its art is made sharp enough from the start.
  float detail = 1;

  /// Makes the pixels that Draw will need, so that the first frame on screen does not have to.
  virtual void Prepare(Painter& painter) { Draw(painter); }
  virtual void Draw(Painter& painter) = 0;
  /// The node's units that a pixel of its art spans: 1 / kPixelsPerUnit for what is made for the world.
  virtual float UnitsPerPixel() const { return 1; }
  /// Its own place in the sorting, heeded outside canvases and sorting groups.
  virtual const Sorting* OwnSorting() const { return nullptr; }

 private:
  friend class Painter;

  RasterScale _rasterScale;
};

/// Draws everything under its node as one, at its own place in the sorting.
class SortingGroup : public Component {
 public:
  Sorting sorting;
};
