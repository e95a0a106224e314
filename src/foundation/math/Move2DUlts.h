#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "platform/Geometry.h"

namespace TovixUlts::Ults {

struct MoveInput {
  Vec2 startPos{0, 0}, endPos{0, 0};
};

struct MoveSetting {
  float timeScale = 1;
  bool ignoreTimeScale = false;
  float scaleGravity = 1;

  static MoveSetting Default() { return {}; }
};

struct CurrentMoveInfo {
  Vec2 currentPosition{0, 0}, currentVelocity{0, 0};
  float currentTime = 0;
};

/// Any may be left out. The last onUpdate, and onComplete after it, are at the very end point.
struct MoveCallbacks {
  Callback<const CurrentMoveInfo&> onUpdate, onComplete, onStart;
};

/// Routines that report a motion frame by frame, and move nothing themselves.
struct Move2DUlts {
  /// The ballistic jump that lasts this long.
  static Routine JumpWithTime(MoveInput input, MoveSetting setting, float time, MoveCallbacks callbacks);
  static Routine JumpWithMaxHeight(MoveInput input, MoveSetting setting, float maxHeight, MoveCallbacks callbacks);
  /// At this horizontal speed, or slower if the height needs more time.
  static Routine JumpWithSpeed(MoveInput input, MoveSetting setting, float speedX, MoveCallbacks callbacks);
  /// Taking off at this many degrees above the horizontal.
  static Routine JumpToAngle(MoveInput input, MoveSetting setting, float angle, MoveCallbacks callbacks);
  /// From the initial velocity, under the constant pull that arrives on time.
  static Routine Pull(MoveInput input, Vec2 velocity, float timeTaken, MoveCallbacks callbacks);

  // How long each of the jumps lasts; 0 for one that cannot be made.
  static float GetTimeOfJumpWithMaxHeight(MoveInput input, float maxHeight, float scaleGravity);
  static float SpeedX2Time(MoveInput input, float speedX, float scaleGravity);
  static float Angle2Time(MoveInput input, float angle, float scaleGravity);
};

}  // namespace TovixUlts::Ults
