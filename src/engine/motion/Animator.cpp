/*
 * Moves a playhead through named clips on each layer and writes the sampled values to nodes. Set
 * flags first choose the state of layer 0; then the layers are posed in order, so a later one wins
 * where both animate the same property. In a fade, the old state is posed in full and the new one
 * is blended over it. Events are sent after their layer's pose, from the state being entered if
 * there is a fade.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace {

using enum AnimationClip::Property;

void BlendAlpha(const Node& node, float value, float weight) {
  if (auto* group = node.Find<CanvasGroup>()) {
    group->alpha = std::lerp(group->alpha, value, weight);
  } else if (auto* graphic = node.Find<Graphic>()) {
    graphic->color.a = std::lerp(graphic->color.a, value, weight);
  }
}

// Starts from the node's present value, so weight 1 replaces it and 0.25 moves it a quarter of the
// way.
void Blend(Node& node, AnimationClip::Property property, float value, float weight) {
  Vec2 position = node.AnchoredPosition();
  Vec2 scale = node.Scale();
  if (property == X) position.x = std::lerp(position.x, value, weight);
  if (property == Y) position.y = std::lerp(position.y, value, weight);
  if (property == Scale || property == ScaleX) scale.x = std::lerp(scale.x, value, weight);
  if (property == Scale || property == ScaleY) scale.y = std::lerp(scale.y, value, weight);
  if (property == Rotation) node.SetRotation(std::lerp(node.Rotation(), value, weight));
  if (property == Alpha) BlendAlpha(node, value, weight);
  node.SetAnchoredPosition(position);
  node.SetScale(scale);
}

void Pose(const AnimationClip& clip, double time, float weight) {
  // A clip that does not loop runs on past its end, where the curves hold their last value.
  const auto within = static_cast<float>(clip.loop ? std::fmod(time, clip.length) : time);
  for (const AnimationClip::Track& track : clip.tracks) {
    if (track.node) Blend(*track.node, track.property, track.curve.At(within), weight);
  }
}

// A driver stops a hair short of a clip's end, and an event on the end must still come.
constexpr double kEventLead = 0.001;

// The step includes its start but not its end, so an event on the border of two steps comes once,
// and a step of 0 passes none.
bool Passes(const AnimationClip& clip, const AnimationClip::Event& event, double from, double to) {
  const double first = std::max(event.time - kEventLead, 0.0);
  // The first occurrence not before the step. In a loop of length 2, an event at 2 is due at
  // 1.999, 3.999 and so on; from 3.9, (3.9 - 1.999) / 2 rounds up to 1, which gives 3.999.
  const double next = clip.loop ? first + std::ceil((from - first) / clip.length) * clip.length : first;
  return from <= next && next < to;
}

}  // namespace

void Animator::AddState(std::string name, AnimationClip clip, int layer) {
  // Layers skipped by a high number stay without states, and Advance passes them by.
  if (std::ssize(_layers) <= layer) _layers.resize(layer + 1);
  _layers[layer].states.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTransition(std::string flag, std::string state) {
  _flags.push_back({std::move(flag), std::move(state)});
}

void Animator::SetBool(std::string_view flag, bool value) {
  for (Flag& known : _flags) {
    if (known.name == flag) known.isSet = value;
  }
}

bool Animator::GetBool(std::string_view flag) const {
  return std::ranges::any_of(_flags, [&](const Flag& known) { return known.name == flag && known.isSet; });
}

bool Animator::HasState(std::string_view name, int layer) const { return FindState(name, layer).has_value(); }

Animator::StateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= std::ssize(_layers) || _layers[layer].states.empty()) return {};
  const Playhead& playhead = _layers[layer].current;
  const State& state = _layers[layer].states[playhead.state];
  return {state.name, state.clip.length, static_cast<float>(playhead.time / state.clip.length)};
}

void Animator::Play(std::string_view name, int layer, bool restart) {
  const std::optional<int> state = FindState(name, layer);
  if (!state) return;
  // Playing the state that is being left thus cancels the fade, and without a restart it goes on
  // from its present time.
  _layers[layer].next.reset();
  if (restart || _layers[layer].current.state != *state) _layers[layer].current = {*state};
}

void Animator::CrossFade(std::string_view name, float seconds, int layer) {
  const std::optional<int> state = FindState(name, layer);
  if (!state) return;
  Layer& fading = _layers[layer];
  if (!fading.next && fading.current.state == *state) return;
  // An interrupted fade ends at once, and the new one starts from the state that was being
  // entered.
  if (fading.next) fading.current = *fading.next;
  fading.next = Playhead{*state};
  fading.fadeTime = 0;
  fading.fadeLength = seconds;
}

void Animator::Rebind() {
  for (Layer& layer : _layers) {
    layer.current = {};
    layer.next.reset();
  }
  // Flags must go too, or the next Advance would leave the default state again.
  for (Flag& flag : _flags) flag.isSet = false;
}

void Animator::Advance(float seconds) {
  for (const Flag& flag : _flags) {
    // The flag stays set, yet the state is not restarted each time, as Play leaves the current one
    // running.
    if (flag.isSet) Play(flag.state);
  }
  for (Layer& layer : _layers) {
    if (!layer.states.empty()) Advance(layer, seconds);
  }
}

// A step of 0 applies the first pose without waiting for a tick, and sends no events.
void Animator::OnShown() { Advance(0); }

void Animator::Tick() {
  if (autoUpdate) Advance(realTime ? Time::RealDelta() : Time::Delta());
}

// Here rather than in OnShown, so that it cannot undo what an earlier OnShown has asked for.
void Animator::OnHidden() { Rebind(); }

std::optional<int> Animator::FindState(std::string_view name, int layer) const {
  if (layer < 0 || layer >= std::ssize(_layers)) return std::nullopt;
  const std::vector<State>& states = _layers[layer].states;
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? std::nullopt : std::optional(static_cast<int>(found - states.begin()));
}

void Animator::Advance(Layer& layer, float seconds) {
  // A copy, since the events below need the time from before this step.
  const Playhead leading = layer.next.value_or(layer.current);
  const AnimationClip& clip = layer.states[leading.state].clip;

  layer.current.time += seconds;
  Pose(layer.states[layer.current.state].clip, layer.current.time, 1);
  if (layer.next) {
    layer.next->time += seconds;
    layer.fadeTime += seconds;
    // A fade length of 0 counts as faded at once, which also avoids dividing by zero.
    const bool faded = layer.fadeTime >= layer.fadeLength;
    Pose(clip, layer.next->time, faded ? 1 : layer.fadeTime / layer.fadeLength);
    if (faded) layer.current = *std::exchange(layer.next, std::nullopt);
  }

  for (const AnimationClip::Event& event : clip.events) {
    if (Passes(clip, event, leading.time, leading.time + seconds)) onEvent.Emit(event.name);
  }
}
