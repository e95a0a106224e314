#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

/// Pictures for some of a skeleton's parts, and colours for all of them. It fits only the data that it came from.
struct Skin {
  struct Entry {
    int part = 0;
    int picture = 0;  ///< In SkeletonData::pictures, or SkeletonPose::kNothing.
  };

  /// Lays another skin over this one.
  void Add(const Skin& other);

  std::string name;
  /// Of two for one part, the later holds.
  std::vector<Entry> entries;
  Palette palette;
};
