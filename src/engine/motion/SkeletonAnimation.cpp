/*
 * Writes each track's keyed value plus its sine offset into the pose, then applies the swaps due
 * by then, the last listed winning for a slot.
 */
#include "engine/motion/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/motion/SkeletonPose.h"

void SkeletonAnimation::Apply(float time, SkeletonPose& pose) const {
  for (const Track& track : tracks) {
    // With 2 cycles, a length of 4 and a phase of 0.25, time 1 gives 0.75 rounds, where the sine
    // is -1.
    const float rounds = track.wave.cycles * time / length + track.wave.phase;
    pose.Set(track.index, track.keys.At(time) + track.wave.swing * std::sin(2 * std::numbers::pi_v<float> * rounds));
  }
  for (const Swap& swap : swaps) {
    if (swap.time <= time) pose.Show(swap.slot, swap.part);
  }
}
