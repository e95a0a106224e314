#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Callback.h"
#include "platform/Geometry.h"

class CanvasGroup;
class Graphic;
class LayoutElement;
class Node;

/// A handle to a running change of one value: `Tween::Scale(node, 1.1F, 0.2F).SetEase(Ease::OutBack).OnComplete(...)`.
///
/// It reads its start value when its delay is over, runs on game time with Ease::OutQuad unless told otherwise, goes on
/// while its target is inactive, and ends with its target. Even one of no duration ends in the tween pass, not at once.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };

  static Tween Move(Node& node, Vec2 worldPosition, float seconds);
  static Tween LocalMove(Node& node, Vec2 position, float seconds);
  static Tween AnchoredMove(Node& node, Vec2 position, float seconds);
  static Tween AnchoredMoveX(Node& node, float x, float seconds);
  static Tween AnchoredMoveY(Node& node, float y, float seconds);
  /// From where the node is through the points, on a Catmull-Rom curve, at an even pace.
  static Tween Path(Node& node, std::vector<Vec2> worldPoints, float seconds, int resolution = 10);
  static Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds, int resolution = 10);
  /// Jitters the anchored position, ever less, and leaves it where it was.
  static Tween Shake(Node& node, float seconds, Vec2 strength, int vibrations, float randomDegrees);
  static Tween Scale(Node& node, Vec2 scale, float seconds);
  static Tween Scale(Node& node, float scale, float seconds);
  static Tween Rotate(Node& node, float degrees, float seconds);
  static Tween SizeDelta(Node& node, Vec2 size, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween PreferredSize(LayoutElement& element, Vec2 size, float seconds);
  static Tween MinSize(LayoutElement& element, Vec2 size, float seconds);
  /// Any number, handed to `apply` at every step.
  static Tween Value(Object& target, float from, float to, float seconds, Callback<float> apply);
  /// Changes nothing: a delay that, unlike a routine's, goes on while the target is inactive.
  static Tween Delay(Object& target, float seconds, Action action);
  /// Stops every tween of a target where it is, without completing it.
  static void KillAll(const Object& target);
  /// The tween pass of a frame.
  static void UpdateAll();

  Tween() = default;

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all; -1 for ever.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween InRealTime() const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;
  void Kill() const;

 private:
  class State;

  explicit Tween(Ref<State> state) : _state(state) {}

  /// `begin` runs when the delay is over, and returns what applies the eased progress.
  template <class Begin>
  static Tween Start(const Object& target, float seconds, Begin begin);
  template <class Target, class Get, class Set, class T>
  static Tween To(Target& target, Get get, Set set, T to, float seconds);
  static Tween Along(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), std::vector<Vec2> points,
                     float seconds, int resolution);

  Ref<State> _state;
};
