#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "presentation/animator/AnimatorEvent.h"

class Animator;

namespace TovixUlts {

/// Steps an animator by hand, which gives it a clock of its own, a pause, and exact callbacks at its ends.
///
/// Hiding it drops a one-shot request together with its callbacks. Shown again, it plays what it is asked for from the
/// start or, if nothing is, the animator's default state: add a popup's opening first. A loop is taken up again.
class AnimatorController : public Component {
 public:
  /// As a mix duration: use `_defaultMixDuration`.
  static constexpr float kDefaultMix = -1;
  /// How many seconds short of its end a finished one-shot rests.
  static constexpr float OffsetEnd = 0.0001F;

  // Set by the template.
  bool _loop = false;
  float _timeScale = 1;
  bool _ignoreTimeScale = false;
  float _defaultMixDuration = 0.25F;
  /// Keeps applying the last pose of a finished one-shot.
  bool _keepUpdate = false;
  bool _enableLog = false;
  /// A state to play without being asked.
  std::string _animName;
  /// The first on or under this node when empty.
  Ref<::Animator> _animator;
  /// This node's when empty; added if there is none.
  Ref<TovixUlts::AnimatorEvent> _animatorEvent;

  /// Plays a state once, then calls `onEnd`; at once if there is no such state, so that a popup always closes.
  void Play(std::string_view state, Action onEnd = {}, float mixDuration = kDefaultMix);

  /// `onEnd` runs when a one-shot ends; a loop runs it, and then `onStart`, at every wrap. With `protectEnd`, not at
  /// a wrap during the mix. Unless `quiet`, a missing state changes nothing. Unless `forceCrossFade`, the mix is cut to
  /// what is left of the present cycle. The state that is playing starts over only with `forceReplay`.
  void SetAnimation(std::string_view animationName, bool loop, float timeScale = 1, float mixDuration = kDefaultMix,
                    Action onStart = {}, Action onEnd = {}, int layer = 0, bool quiet = true, bool protectEnd = true,
                    bool forceCrossFade = true, bool forceReplay = false);
  void SetAnimation(std::string_view animName) { SetAnimation(animName, _loop); }
  void SetAnimation() { SetAnimation(m_animName); }
  /// Advances the animator by that many seconds.
  void Update(float deltaTime);

  void PostEvent(const std::string& eventName) { AnimatorEvent().InvokePostEvent(eventName); }
  void RegistEvent(TovixUlts::AnimatorEvent::Listener callBack) {
    AnimatorEvent().InvokeRegistEvent(std::move(callBack));
  }
  void RemoveEvent(const TovixUlts::AnimatorEvent::Listener& callBack) { AnimatorEvent().InvokeRemoveEvent(callBack); }

  bool Pause() const { return _pausing; }
  void SetPause(bool pause) { _pausing = pause; }
  bool IgnoreTimeScale() const { return _ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  /// True from a frame after it was first shown.
  bool Awaked() const { return _awaked; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float timeScale) { _timeScale = timeScale; }
  /// The state last asked for on layer 0.
  const std::string& AnimName() const { return m_animName; }
  bool EnableLog() const { return _enableLog; }
  void SetEnableLog(bool enable) { _enableLog = enable; }
  const Action& OnStartAnim() const { return _onStartAnim; }
  void SetOnStartAnim(Action action) { _onStartAnim = std::move(action); }
  const Action& OnEndAnim() const { return _onEndAnim; }
  void SetOnEndAnim(Action action) { _onEndAnim = std::move(action); }
  ::Animator& Animator();
  TovixUlts::AnimatorEvent& AnimatorEvent();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void Tick() override;

  Routine Wake();
  void StartState(std::string_view state, int layer, float mix, bool restart);
  float StepLoop(float deltaTime);
  float StepOnce(float deltaTime);

  std::string m_animName;
  std::string _templateAnimName;
  Action _onStartAnim, _onEndAnim;
  float _allowEndTime = 0;
  bool _pausing = false;
  bool _pausingLoop = false;  // A one-shot has ended and is held.
  bool _awaked = false;
  bool _protectEnd = false;
  bool _stepped = false;  // It has ticked since it was last shown.
};

}  // namespace TovixUlts
