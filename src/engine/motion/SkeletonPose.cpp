/*
 * Keeps a whole pose in one flat list of numbers, first an alpha for each slot and then six
 * channels for each bone, so that tracks can write by index and mixing is one loop.
 */
#include "engine/motion/SkeletonPose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Follows the order of Channel, whose value IndexOf adds as an offset.
constexpr std::array<float, 6> kBoneAtRest{0, 0, 0, 1, 1, 1};
constexpr float kLeastStretch = 0.01F;

}  // namespace

SkeletonPose::SkeletonPose(int boneCount, std::vector<int> parts) : _values(parts.size(), 1), _parts(std::move(parts)) {
  for (int bone = 0; bone < boneCount; ++bone) _values.insert(_values.end(), kBoneAtRest.begin(), kBoneAtRest.end());
}

int SkeletonPose::IndexOf(int bone, Channel channel) const {
  // With 3 slots, bone 1 starts at 3 + 1 * 6 = 9.
  return static_cast<int>(_parts.size() + bone * kBoneAtRest.size()) + static_cast<int>(channel);
}

Affine SkeletonPose::Motion(int bone, Vec2 pivot) const {
  const auto value = [&](Channel channel) { return _values[IndexOf(bone, channel)]; };
  // What grows taller grows thinner, and keeps its volume.
  const float stretch = std::max(value(Channel::Stretch), kLeastStretch);
  const Vec2 scale = Vec2(1 / std::sqrt(stretch), stretch * value(Channel::ScaleY)) * value(Channel::Scale);
  Affine motion = Affine::From(pivot + Vec2(value(Channel::X), value(Channel::Y)), value(Channel::Turn), scale);
  // Moves the origin so that turning and scaling leave the pivot in place, shifted only by X and
  // Y.
  motion.origin -= motion.Direction(pivot);
  return motion;
}

void SkeletonPose::MixFrom(const SkeletonPose& earlier, float progress) {
  for (int i = 0; i < std::ssize(_values); ++i) {
    // Only numbers are blended; the parts shown are the new pose's from the start.
    const float from = i < std::ssize(_parts) ? earlier.Alpha(i) : earlier._values[i];
    _values[i] = std::lerp(from, _values[i], progress);
  }
}
