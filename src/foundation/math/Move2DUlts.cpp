/*
 * Runs jumps and pulls as routines that hand position, velocity and time to callbacks each frame.
 * The jumps given by height, speed or angle are first turned into a duration, and one routine then
 * plays them all. Each motion calls onStart, then onUpdate once a frame, and ends with an update
 * and onComplete at the exact end point.
 */
#include "foundation/math/Move2DUlts.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/Time.h"
#include "foundation/math/Math2DUlts.h"

namespace TovixUlts::Ults {
namespace {

// Only the position is replaced; velocity and time stay as the caller last worked them out.
void Arrive(CurrentMoveInfo info, Vec2 end, const MoveCallbacks& callbacks) {
  info.currentPosition = end;
  callbacks.onUpdate(info);
  callbacks.onComplete(info);
}

float Width(MoveInput input) { return std::abs(input.endPos.x - input.startPos.x); }

}  // namespace

Routine Move2DUlts::JumpWithTime(MoveInput input, MoveSetting setting, float time, MoveCallbacks callbacks) {
  const Vec2 gravity(0, -kGravity * setting.scaleGravity);
  // Solves end = start + launch * t + gravity * t * t / 2 for the launch. From (0, 0) to (4, 0) in
  // 2 seconds at scale 1, that is (2, 9.81). A time of 0 skips the division and the loop, and
  // arrives at once.
  const Vec2 launch = time > 0 ? (input.endPos - input.startPos) / time - gravity * time / 2.0F : Vec2(0, 0);
  // Each point is worked out from the start, not added to the last one, so uneven frames build up
  // no error.
  const auto at = [&](float t) {
    return CurrentMoveInfo{input.startPos + launch * t + gravity * t * t / 2.0F, launch + gravity * t, t};
  };

  float t = 0;
  callbacks.onStart(at(t));
  while (t < time) {
    callbacks.onUpdate(at(t));
    co_await NextFrame;
    t += (setting.ignoreTimeScale ? Time::RealDelta() : Time::Delta()) * setting.timeScale;
  }
  // The last frame may carry t past the time, so the reported time can be slightly over it.
  Arrive(at(t), input.endPos, callbacks);
}

Routine Move2DUlts::JumpWithMaxHeight(MoveInput input, MoveSetting setting, float maxHeight, MoveCallbacks callbacks) {
  const float time = GetTimeOfJumpWithMaxHeight(input, maxHeight, setting.scaleGravity);
  return JumpWithTime(input, setting, time, std::move(callbacks));
}

Routine Move2DUlts::JumpWithSpeed(MoveInput input, MoveSetting setting, float speedX, MoveCallbacks callbacks) {
  return JumpWithTime(input, setting, SpeedX2Time(input, speedX, setting.scaleGravity), std::move(callbacks));
}

Routine Move2DUlts::JumpToAngle(MoveInput input, MoveSetting setting, float angle, MoveCallbacks callbacks) {
  return JumpWithTime(input, setting, Angle2Time(input, angle, setting.scaleGravity), std::move(callbacks));
}

Routine Move2DUlts::Pull(MoveInput input, Vec2 velocity, float timeTaken, MoveCallbacks callbacks) {
  CurrentMoveInfo info{input.startPos, velocity, 0};
  callbacks.onStart(info);
  while (info.currentTime < timeTaken) {
    callbacks.onUpdate(info);
    co_await NextFrame;
    // The constant acceleration that covers what the initial velocity leaves over. From rest, 4
    // units in 2 seconds need 2 * 4 / 4 = 2. Inside the loop, timeTaken is above 0.
    const Vec2 pull = 2.0F * (input.endPos - input.startPos - velocity * timeTaken) / (timeTaken * timeTaken);
    info.currentTime += Time::Delta();
    // Steps with the velocity from before this frame, so the path is approximate and Arrive closes
    // the gap.
    info.currentPosition += info.currentVelocity * Time::Delta();
    info.currentVelocity = velocity + pull * info.currentTime;
  }
  Arrive(info, input.endPos, callbacks);
}

// The maximum height is a y coordinate, not a distance above the start. With both ends at 0, a top
// of 4.905 and scale 1, rise and fall take 1 second each, so the result is 2.
float Move2DUlts::GetTimeOfJumpWithMaxHeight(MoveInput input, float maxHeight, float scaleGravity) {
  // As a rise and a fall, rounding cannot lose a jump that ends at its very top.
  const float rise = maxHeight - input.startPos.y, fall = maxHeight - input.endPos.y;
  const float gravity = kGravity * scaleGravity;
  if (rise < 0 || fall < 0 || gravity <= 0) return 0;
  return std::sqrt(2 * rise / gravity) + std::sqrt(2 * fall / gravity);
}

float Move2DUlts::SpeedX2Time(MoveInput input, float speedX, float scaleGravity) {
  const float top = std::max(input.startPos.y, input.endPos.y);
  // The time to just reach the higher end is the lower limit. With an end 4.905 above the start
  // that is 1 second, even if the width at this speed would take 0.5.
  return std::max(GetTimeOfJumpWithMaxHeight(input, top, scaleGravity), speedX > 0 ? Width(input) / speedX : 0);
}

float Move2DUlts::Angle2Time(MoveInput input, float angle, float scaleGravity) {
  // How far gravity must pull the jump below its straight line of aim. A level jump 9.81 wide at
  // 45 degrees gives 9.81, and so about 1.41 seconds.
  const float drop = Width(input) * std::tan(glm::radians(angle)) - (input.endPos.y - input.startPos.y);
  const float time = std::sqrt(2 * drop / (kGravity * scaleGravity));
  // An end above the line of aim gives the root of a negative number, and no gravity gives a
  // division by 0; both become 0.
  return std::isfinite(time) ? time : 0;
}

}  // namespace TovixUlts::Ults
