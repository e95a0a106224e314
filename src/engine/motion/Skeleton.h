#pragma once

#include <string_view>

#include "engine/draw/Graphic.h"

class SkeletonData;

/// A skeleton on its node, posed by its animations. Graphic::color tints it.
class Skeleton : public Graphic {
 public:
  // Set by the template.
  const SkeletonData* data = nullptr;
  std::string initialSkin;
  /// Plays, looping, from creation on.
  std::string initialAnimation;

  /// The data at a resource path, read once in a run.
  static const SkeletonData* LoadData(std::string_view path);

  void Draw(Painter& painter) override;
};

/// A skeleton under a canvas: a pixel of its art is a unit of its node.
class UiSkeleton : public Skeleton {};

/// A skeleton in the world, at kPixelsPerUnit.
class WorldSkeleton : public Skeleton {};
