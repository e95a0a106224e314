/*
 * Keeps a cat moving: each idle animation calls IdleAgain at its end, which draws the next unless
 * _isSetNewAnim says that another animation has taken over.
 */
#include "gameplay/level/IdlingCat.h"

#include "engine/scene/Random.h"
#include "presentation/skeletal/SpineUtils.h"

namespace ProjectTemplate {

void IdlingCat::RandomIdle() {
  // With limits 70 and 90, draws 0-70 give "idle", 71-90 "idle1" and 91-99 "idle2".
  const int draw = Random::Range(0, 100);
  const char* fidget = draw <= _lastFidget ? "idle1" : "idle2";
  if (!_idleAgain) _idleAgain = Bind(&IdlingCat::IdleAgain);
  Spine().SetAnimProtect(draw <= _lastCalm ? "idle" : fidget, false, 1, _idleAgain);
}

void IdlingCat::IdleAgain() {
  if (!_isSetNewAnim) RandomIdle();
}

void IdlingCat::Perform(std::string animation) {
  _isSetNewAnim = true;
  Spine().SetAnimProtect(std::move(animation), false, 1, Bind(&IdlingCat::ResumeIdling));
}

void IdlingCat::ResumeIdling() {
  _isSetNewAnim = false;
  RandomIdle();
}

}  // namespace ProjectTemplate
