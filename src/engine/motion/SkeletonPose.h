#pragma once

#include <vector>

#include "engine/scene/Affine.h"

/// How far a skeleton is from the way it was drawn. The numbers lie in one row, so that tracks and mixing need not
/// tell bones from slots.
class SkeletonPose {
 public:
  enum class Channel { X, Y, Turn, Scale, ScaleY, Stretch };
  /// In place of a part, for a slot that shows none.
  static constexpr int kNothing = -1;

  SkeletonPose() = default;
  /// The pose at rest, with the part that each slot shows.
  SkeletonPose(int boneCount, std::vector<int> parts);

  /// Where a number stands in the row.
  int IndexOf(int bone, Channel channel) const;
  int IndexOfAlpha(int slot) const { return slot; }
  void Set(int index, float value) { _values[index] = value; }
  void Show(int slot, int part) { _parts[slot] = part; }

  int Part(int slot) const { return _parts[slot]; }
  /// 0 for a slot that shows nothing.
  float Alpha(int slot) const { return _parts[slot] == kNothing ? 0 : _values[IndexOfAlpha(slot)]; }
  /// What the pose does to a bone that hangs from `pivot`, its parent aside.
  Affine Motion(int bone, Vec2 pivot) const;

  /// Pulls the numbers back towards an earlier pose: all the way at progress 0, not at all at 1.
  void MixFrom(const SkeletonPose& earlier, float progress);

 private:
  std::vector<float> _values;
  std::vector<int> _parts;
};
