/*
 * Keeps a list of running changes and steps each active one once per UpdateAll. The factories put
 * a State on the list through Start and return a handle, whose setters alter that State. Its begin
 * runs once, after the delay, and returns the function that every later step calls with the eased
 * progress. Killing only raises a flag; UpdateAll drops flagged states, and those whose target has
 * died, at the end of its pass.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/draw/Graphic.h"
#include "engine/motion/Spline.h"
#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

class Tween::State : public Object {
 public:
  using Apply = std::function<void(float)>;

  // Unique pointers keep each state at a fixed address while the vector grows, which matters when
  // a callback starts another tween in the middle of a step.
  static inline PerRun<std::vector<std::unique_ptr<State>>> all;

  bool IsActive() const { return !killed && target.IsAlive(); }

  void Step() {
    time += realTime ? Time::RealDelta() : Time::Delta();
    const double played = time - delay;
    if (played < 0) return;
    // Kept from then on, so all loops play from the same start value.
    if (!apply) apply = begin();

    // A negative loop count never ends. The margin lets a tween end in the frame where the summed
    // deltas fall just short, as with 0.2999999 of 0.3 seconds.
    const bool ended = loops >= 0 && played + kRounding >= static_cast<double>(seconds) * loops;
    // At the end, progress comes from the loop count and not from the time, so a late frame still
    // lands exactly on the end. With 1 second and 2 loops, 1.25 seconds played give cycle 1 and t
    // 0.25, or 0.75 for Yoyo; from 2 seconds on, cycle is 1 and t is 1, or 0 for Yoyo. The test of
    // `seconds` keeps a tween of no duration from dividing by zero.
    const double cycles = ended || seconds <= 0 ? loops : played / seconds;
    const double cycle = ended ? cycles - 1 : std::floor(cycles);
    const bool backwards = loop == Loop::Yoyo && std::fmod(cycle, 2) >= 1;
    const auto t = static_cast<float>(backwards ? 1 - (cycles - cycle) : cycles - cycle);
    apply(curve.IsEmpty() ? Eased(ease, t) : curve.At(t));
    onUpdate();
    // A kill from apply or onUpdate in this very step has already raised the flag, and so
    // withholds onComplete.
    if (ended && !std::exchange(killed, true)) onComplete();
  }

  static constexpr double kRounding = 1e-6;

  ObjectId target;
  std::function<Apply()> begin;
  Apply apply;
  double time = 0;
  float seconds = 0, delay = 0;
  Ease ease = Ease::OutQuad;
  Curve curve;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool realTime = false, killed = false;
  Action onUpdate, onComplete;
};

namespace {

// Exact at both ends, which a + (b - a) * t is not.
template <class T>
T Blend(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

}  // namespace

// Only registers the state. Its first step comes in a later pass, so setters chained to the
// returned handle still take effect in time.
template <class Begin>
Tween Tween::Start(const Object& target, float seconds, Begin begin) {
  State& state = *State::all->emplace_back(std::make_unique<State>());
  state.target = target.Id();
  state.seconds = seconds;
  state.begin = std::move(begin);
  return Tween(state);
}

template <class Target, class Get, class Set, class T>
Tween Tween::To(Target& target, Get get, Set set, T to, float seconds) {
  // The reference relies on UpdateAll, which checks the target's id before each step.
  return Start(target, seconds, [&target, get, set, to] {
    const T from = std::invoke(get, target);
    // Equal ends skip the blend, whose two products could stray from the value by rounding.
    return [&target, set, from, to](float t) { std::invoke(set, target, from == to ? to : Blend(from, to, t)); };
  });
}

Tween Tween::Along(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), std::vector<Vec2> points,
                   float seconds, int resolution) {
  return Start(node, seconds, [&node, get, set, points = std::move(points), resolution]() mutable {
    // Step calls begin only once, so the start is inserted only once. It also gives Spline the one
    // point it needs when the list is empty.
    points.insert(points.begin(), (node.*get)());
    return [&node, set, spline = Spline(points, resolution)](float t) { (node.*set)(spline.At(t)); };
  });
}

Tween Tween::Move(Node& node, Vec2 worldPosition, float seconds) {
  return To(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween Tween::LocalMove(Node& node, Vec2 position, float seconds) {
  return To(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween Tween::AnchoredMove(Node& node, Vec2 position, float seconds) {
  return To(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween Tween::AnchoredMoveX(Node& node, float x, float seconds) {
  const auto get = [](const Node& moved) { return moved.AnchoredPosition().x; };
  // Reads y afresh at each step, so that a tween of y can run alongside.
  const auto set = [](Node& moved, float value) { moved.SetAnchoredPosition({value, moved.AnchoredPosition().y}); };
  return To(node, get, set, x, seconds);
}

Tween Tween::AnchoredMoveY(Node& node, float y, float seconds) {
  const auto get = [](const Node& moved) { return moved.AnchoredPosition().y; };
  const auto set = [](Node& moved, float value) { moved.SetAnchoredPosition({moved.AnchoredPosition().x, value}); };
  return To(node, get, set, y, seconds);
}

Tween Tween::Path(Node& node, std::vector<Vec2> worldPoints, float seconds, int resolution) {
  return Along(node, &Node::Position, &Node::SetPosition, std::move(worldPoints), seconds, resolution);
}

Tween Tween::LocalPath(Node& node, std::vector<Vec2> points, float seconds, int resolution) {
  return Along(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), seconds, resolution);
}

Tween Tween::Shake(Node& node, float seconds, Vec2 strength, int vibrations, float randomDegrees) {
  // `vibrations` counts swings per second. At least two are needed, because the last has no
  // strength left: 10 over 0.05 seconds would make 0.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
  std::vector<Curve::Key> x{{0, 0}}, y{{0, 0}};
  float degrees = Random::Range(0.0F, 360.0F);
  for (int swing = 1; swing <= swings; ++swing) {
    // Each swing goes roughly to the opposite side of the one before, off by at most
    // `randomDegrees`.
    degrees += 180 + Random::Range(-randomDegrees, randomDegrees);
    const float t = static_cast<float>(swing) / static_cast<float>(swings);
    // Of four swings, the offsets keep 75, 50, 25 and 0 percent of the strength, so the last key
    // brings the node back to rest.
    const Vec2 offset = Affine::From({0, 0}, degrees, {1, 1}).xAxis * strength * (1 - t);
    x.push_back({t, offset.x});
    y.push_back({t, offset.y});
  }
  const Tween shake = Start(node, seconds, [&node, x = Curve(std::move(x)), y = Curve(std::move(y))] {
    // Offsets are added to this fixed point and not to the current position, so they do not pile
    // up.
    const Vec2 rest = node.AnchoredPosition();
    return [&node, x, y, rest](float t) { node.SetAnchoredPosition(rest + Vec2(x.At(t), y.At(t))); };
  });
  // The keys already hold the timing of the swings; the default ease would crowd them towards the
  // start.
  return shake.SetEase(Ease::Linear);
}

Tween Tween::Scale(Node& node, Vec2 scale, float seconds) {
  return To(node, &Node::Scale, static_cast<void (Node::*)(Vec2)>(&Node::SetScale), scale, seconds);
}

Tween Tween::Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
  return To(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::SizeDelta(Node& node, Vec2 size, float seconds) {
  return To(node, &Node::SizeDelta, &Node::SetSizeDelta, size, seconds);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  const auto get = [](const Graphic& faded) { return faded.color.a; };
  const auto set = [](Graphic& faded, float value) { faded.color.a = value; };
  return To(graphic, get, set, alpha, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
  // std::invoke can read a field through its member pointer but cannot assign it, so only the
  // setter needs a lambda.
  const auto set = [](CanvasGroup& faded, float value) { faded.alpha = value; };
  return To(group, &CanvasGroup::alpha, set, alpha, seconds);
}

Tween Tween::PreferredSize(LayoutElement& element, Vec2 size, float seconds) {
  return To(element, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, size, seconds);
}

Tween Tween::MinSize(LayoutElement& element, Vec2 size, float seconds) {
  return To(element, &LayoutElement::MinSize, &LayoutElement::SetMinSize, size, seconds);
}

// The target only decides how long the tween may live; both ends are known at the call, so begin
// has nothing to read.
Tween Tween::Value(Object& target, float from, float to, float seconds, Callback<float> apply) {
  return Start(target, seconds, [=] { return [=](float t) { apply(Blend(from, to, t)); }; });
}

// An empty callback leaves just the clock running. The action is dropped if the tween is killed or
// its target dies first.
Tween Tween::Delay(Object& target, float seconds, Action action) {
  return Value(target, 0, 0, seconds, {}).OnComplete(std::move(action));
}

// Raises flags and erases nothing, so a callback may call it while UpdateAll is walking the list.
void Tween::KillAll(const Object& target) {
  for (const auto& state : *State::all) {
    if (state->target == target.Id()) state->killed = true;
  }
}

void Tween::UpdateAll() {
  auto& all = *State::all;
  // Tweens started by a callback land beyond the count and wait for the next pass. An index,
  // unlike an iterator, outlasts the growth of the vector.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    State& state = *all[i];
    // A step that Guard reports as failed ends its tween, which would otherwise fail again every
    // frame.
    if (state.IsActive() && !Guard([&] { state.Step(); })) state.killed = true;
  }
  std::erase_if(all, [](const auto& state) { return !state->IsActive(); });
}

Tween Tween::SetEase(Ease ease) const {
  _state->ease = ease;
  return *this;
}

// A curve that is not empty takes precedence over the ease in Step, whichever was set last.
Tween Tween::SetEase(Curve curve) const {
  _state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  _state->loops = count;
  _state->loop = loop;
  return *this;
}

Tween Tween::InRealTime() const {
  _state->realTime = true;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  _state->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  _state->onComplete = std::move(action);
  return *this;
}

// Does nothing on a handle that holds no state. Otherwise the value stays where it is and
// onComplete is not called.
void Tween::Kill() const {
  if (_state) _state->killed = true;
}
