/*
 * Plays animator states on request and steps the animator itself, frame by frame. SetAnimation
 * records the request for layer 0 and lets StartState begin it, either directly or with a fade.
 * From then on Tick advances it through StepLoop or StepOnce, which stop at the end of the state
 * to run the callbacks. Tick also treats a difference between _animName and m_animName as a
 * request, so assigning the public field is enough to start a state.
 */
#include "presentation/animator/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace TovixUlts {
namespace {

// Seconds to the next wrap: a state of 2 s at normalized time 3.25 has 1.5 s left. Exactly on a
// wrap, it is the full length.
float LeftOfCycle(const Animator::StateInfo& state) {
  return state.length * (1 - (state.normalizedTime - std::floor(state.normalizedTime)));
}

}  // namespace

void AnimatorController::Play(std::string_view state, Action onEnd, float mixDuration) {
  if (!Animator().HasState(state)) return onEnd();
  SetAnimation(state, false, 1, mixDuration, {}, std::move(onEnd));
}

void AnimatorController::SetAnimation(std::string_view animationName, bool loop, float timeScale, float mixDuration,
                                      Action onStart, Action onEnd, int layer, bool quiet, bool protectEnd,
                                      bool forceCrossFade, bool forceReplay) {
  const std::string name(animationName);  // The view may be of one of the names that change below.
  if (!quiet && !Animator().HasState(name, layer)) {
    if (_enableLog) Log::Error("State {} of layer {} is NULL", name, layer);
    return;
  }

  // Any value down to just above -0.5 is taken as given, so kDefaultMix needs no exact comparison.
  // A mix of 0 starts the state without a fade.
  float mix = mixDuration <= -0.5F ? _defaultMixDuration : mixDuration;
  _protectEnd = protectEnd;
  // Holds the mix before it is cut below. Tick counts it down, and StepLoop withholds the end
  // callback until it is negative.
  if (protectEnd) _allowEndTime = mix;
  if (!forceCrossFade) {
    const float remaining = LeftOfCycle(Animator().CurrentState(layer));
    // With 0.1 s left, a mix of 0.25 becomes 0.0998. Close to the wrap it can drop to zero or
    // less, which StartState plays without a fade.
    if (mix > remaining - OffsetEnd) mix = remaining - 2 * OffsetEnd;
  }

  // Has to be worked out before m_animName is overwritten. Asking again for the playing state
  // swaps its callbacks, loop and time scale but leaves its pose alone.
  const bool changed = layer == 0 && name != m_animName;
  if (layer == 0) {
    m_animName = _animName = name;
    _onStartAnim = std::move(onStart);
    _onEndAnim = std::move(onEnd);
    _loop = loop;
    _timeScale = timeScale;
    _pausingLoop = false;
  }
  if (changed || forceReplay) StartState(name, layer, mix, forceReplay);
}

void AnimatorController::Update(float deltaTime) { Animator().Advance(deltaTime); }

Animator& AnimatorController::Animator() {
  if (!_animator) _animator = GetNode().GetInChildren<::Animator>();
  return *_animator;
}

AnimatorEvent& AnimatorController::AnimatorEvent() {
  if (!_animatorEvent) _animatorEvent = GetNode().Get<TovixUlts::AnimatorEvent>();
  if (!_animatorEvent) _animatorEvent = GetNode().Add<TovixUlts::AnimatorEvent>();
  return *_animatorEvent;
}

void AnimatorController::OnCreate() {
  // Otherwise the animator would also advance by itself, on top of the steps from Tick.
  Animator().autoUpdate = false;
  Animator().onEvent.Add(Bind(&AnimatorController::PostEvent));
}

void AnimatorController::OnShown() {
  // Hiding has sent the animator back to its default state.
  Animator().Play(m_animName);
  Update(0);
  if (!_awaked) StartRoutine(Wake());
}

void AnimatorController::OnHidden() {
  _stepped = false;
  // A loop keeps its name and callbacks, so that OnShown can take it up again.
  if (_loop) return;
  m_animName.clear();
  // Differs from the cleared m_animName unless it is empty, so the next Tick starts that state
  // anew.
  _animName = _templateAnimName;
  _onStartAnim = _onEndAnim = nullptr;
  _pausingLoop = false;
}

void AnimatorController::Tick() {
  const bool asked = _animName != m_animName;
  if (asked) {
    _templateAnimName = _animName;
    SetAnimation(_animName);
  }
  // Set only after the request, so that the first state since being shown starts without a fade.
  _stepped = true;
  if (asked || _pausing) return;

  const float deltaTime = (_ignoreTimeScale ? Time::RealDelta() : Time::Delta()) * _timeScale;
  const float advanced = _loop ? StepLoop(deltaTime) : StepOnce(deltaTime);
  _allowEndTime -= advanced;
}

Routine AnimatorController::Wake() {
  co_await NextFrame;
  _awaked = true;
}

void AnimatorController::StartState(std::string_view state, int layer, float mix, bool restart) {
  // What was only just shown has no pose to fade from, and a state cannot fade into itself.
  const bool replaysItself = restart && Animator().CurrentState(layer).name == state;
  if (mix <= OffsetEnd || !_stepped || replaysItself) {
    Animator().Play(state, layer, restart);
    if (!_stepped && IsShown()) Update(0);
    return;
  }
  Animator().CrossFade(state, mix, layer);
  if (_awaked && !_pausing) Update(0);
}

float AnimatorController::StepLoop(float deltaTime) {
  const float remaining = LeftOfCycle(Animator().CurrentState());
  // The margins on both sides of the wrap keep rounding from missing it, or reporting it twice.
  if (deltaTime <= 0 || deltaTime <= remaining - OffsetEnd) {
    Update(deltaTime);
    return deltaTime;
  }
  // With 0.05 s left and a step of 0.1 s, this moves 0.0501 s, just beyond the wrap; the rest of
  // the step is dropped.
  Update(remaining + OffsetEnd);
  if (!_protectEnd || _allowEndTime < 0) _onEndAnim();
  _onStartAnim();
  return remaining;
}

float AnimatorController::StepOnce(float deltaTime) {
  if (_pausingLoop) {
    if (_keepUpdate) Update(0);
    return deltaTime;
  }
  // Not what is left of the cycle: a state shorter than its mix is past its end by the time that it is current.
  const ::Animator::StateInfo state = Animator().CurrentState();
  const float remaining = state.length * std::max(0.0F, 1 - state.normalizedTime);
  // During a fade the current state may still be the previous one, whose end must not count as the
  // end of this request.
  if (deltaTime <= remaining || state.name != m_animName) {
    Update(deltaTime);
    return deltaTime;
  }
  Update(std::max(0.0F, remaining - OffsetEnd));
  // Set before the callback, because onEnd may ask for another state, and SetAnimation then clears
  // the hold again.
  _pausingLoop = true;
  _onEndAnim();
  return remaining;
}

}  // namespace TovixUlts
