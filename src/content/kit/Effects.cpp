/*
 * Puts motion on nodes, either as looping clips or as particle systems. The clip effects build an
 * AnimationClip and hand it to AddLoop, which gives the node an Animator with a single "loop"
 * state. The particle effects start from MakeEmitter, which makes the node and sets its first
 * sprite, and then tune the fields of the system it returns. No state is kept here between calls;
 * what is built lives on the nodes.
 */
#include "content/kit/Effects.h"

#include "content/kit/Parts.h"
#include "engine/motion/Skeleton.h"

namespace kit {
namespace {

using enum AnimationClip::Property;

ParticleSystem& MakeEmitter(Node& parent, std::string name, std::string_view picture, const Place& place) {
  auto& emitter = MakeRect(parent, std::move(name), place).Add<ParticleSystem>();
  emitter.sprites = {Art("Effects/" + std::string(picture))};
  return emitter;
}

}  // namespace

// Turns looping on whatever the clip says, so callers only give length and tracks. A clip should
// end on the values it starts with, or it jumps at each repeat.
Animator& AddLoop(Node& node, AnimationClip clip) {
  clip.loop = true;
  auto& animator = node.Add<Animator>();
  animator.AddState("loop", std::move(clip));
  return animator;
}

void AddPulse(Node& node, float amount) {
  AddLoop(node, {.length = 1.2F, .tracks = {{node, Scale, {{0, 1}, {0.6F, 1 + amount}, {1.2F, 1}}}}});
}

void AddBob(Node& node, float height, float seconds) {
  // The keys are absolute heights taken from the node now, so place it before this call. With y at
  // -4 and a height of 10 it goes -4, 6, -4.
  const float y = node.AnchoredPosition().y;
  AddLoop(node, {.length = seconds, .tracks = {{node, Y, {{0, y}, {seconds / 2, y + height}, {seconds, y}}}}});
}

// The flag is set on each Animator and Skeleton found, so call this after the tree is built.
// Particle systems are not touched.
void AnimateInRealTime(Node& root) {
  std::vector<Ref<Animator>> animators;
  root.CollectInChildren(animators);
  for (const Ref<Animator>& animator : animators) animator->realTime = true;
  std::vector<Ref<Skeleton>> skeletons;
  root.CollectInChildren(skeletons);
  for (const Ref<Skeleton>& skeleton : skeletons) skeleton->realTime = true;
}

Node& MakeSunburst(Node& parent, Vec2 position, float radius, Color color) {
  constexpr int kRays = 10;
  constexpr float kApart = 360.0F / kRays;
  constexpr float kSecondsARay = 3;
  Node& burst = MakeRect(parent, "Sunburst", At(position, {0, 0}));
  for (int i = 0; i < kRays; ++i) {
    // The pivot is the ray's bottom, at the burst's centre, so rotation swings the ray around that
    // point: 0, 36, 72 degrees and on to 324.
    Image& ray = MakePicture(burst, "Effects/ray", {Middle, Middle, Bottom, {0, 0}, {radius * 0.27F, radius}});
    ray.color = color;
    ray.GetNode().SetRotation(kApart * static_cast<float>(i));
  }
  // The clip turns by just the gap between two rays, 36 degrees in 3 seconds. The rays are alike,
  // so the jump back to 0 does not show, and a full circle takes 30 seconds. Linear easing keeps
  // the speed even across the seam.
  const Curve turn{{0, 0}, {kSecondsARay, -kApart, Ease::Linear}};
  AddLoop(burst, {.length = kSecondsARay, .tracks = {{burst, Rotation, turn}}});
  return burst;
}

void MakePawTrail(Node& parent, const Place& place, Color color) {
  constexpr int kPaws = 5;
  constexpr float kStep = 0.28F;
  Node& trail = MakeRect(parent, "Paws", place);
  // The two extra steps let the last paw fade: it lands at 4 * 0.28 = 1.12 and is faint again at
  // 1.96, exactly the clip's length.
  AnimationClip walk{.length = kStep * (kPaws + 2)};
  for (int i = 0; i < kPaws; ++i) {
    const auto step = static_cast<float>(i);
    // Subtracting 2 centres five paws, from -220 to 220, so it has to change along with kPaws.
    Image& paw = MakePicture(trail, "Icons/paw", At({110 * (step - 2), i % 2 == 0 ? -22 : 22}, {76, 76}));
    paw.color = color;
    paw.GetNode().SetRotation(-90);
    const float down = step * kStep;
    walk.tracks.push_back({paw.GetNode(), Alpha, {{down, 0.25F}, {down + 0.1F, 1}, {down + 3 * kStep, 0.25F}}});
  }
  AddLoop(trail, std::move(walk));
}

ParticleSystem& MakeConfetti(Node& parent) {
  ParticleSystem& confetti = MakeEmitter(parent, "Confetti", "confetti", At(Top, {0, 60}, {0, 0}));
  confetti.colors = {Pink.face, Yellow.face, Blue.face, Green.face, Purple.face};
  confetti.loop = true;
  confetti.rate = 26;
  confetti.area = {1750, 60};
  confetti.lifetime = {3.5F, 5};
  confetti.speed = {150, 700};
  confetti.direction = {235, 305};
  confetti.size = {24, 38};
  confetti.spin = {-220, 220};
  confetti.gravity = {0, -330};
  confetti.drag = 0.9F;
  confetti.flutter = 1.1F;
  confetti.alphaOverLife = {{0.8F, 1}, {1, 0}};
  return confetti;
}

ParticleSystem& MakeFirework(Node& parent, Vec2 position, Color color, float delay) {
  ParticleSystem& firework = MakeEmitter(parent, "Firework", "sparkle", At(position, {0, 0}));
  firework.sprites.push_back(Art("Effects/spark"));
  // The colour fills two of the three entries, which leaves white as the accent.
  firework.colors = {color, color, White};
  firework.startDelay = delay;
  firework.burst = 44;
  firework.lifetime = {0.8F, 1.3F};
  firework.speed = {450, 1150};
  firework.size = {34, 68};
  firework.spin = {-200, 200};
  firework.gravity = {0, -420};
  firework.drag = 3.2F;
  firework.sizeOverLife = {{0.5F, 1}, {1, 0}};
  return firework;
}

ParticleSystem& MakeSparkles(Node& parent, const Place& place) {
  ParticleSystem& sparkles = MakeEmitter(parent, "Sparkles", "sparkle", place);
  sparkles.colors = {Yellow.face, White};
  sparkles.loop = true;
  sparkles.rate = 6;
  // The place needs a fixed size here. A stretched one holds margins in sizeDelta: Fill(10) would
  // give -20 x -20.
  sparkles.area = place.sizeDelta;
  sparkles.lifetime = {0.7F, 1.2F};
  sparkles.speed = {5, 30};
  sparkles.size = {32, 64};
  sparkles.sizeOverLife = {{0, 0}, {0.4F, 1}, {1, 0}};
  return sparkles;
}

ParticleSystem& MakeBurst(Node& parent, std::string_view picture, Color color, const Place& place) {
  ParticleSystem& burst = MakeEmitter(parent, "Burst", picture, place);
  burst.colors = {color};
  burst.burst = 9;
  burst.duration = 0.1F;
  burst.lifetime = {0.45F, 0.75F};
  burst.speed = {320, 620};
  burst.size = {28, 48};
  burst.gravity = {0, 120};
  burst.drag = 4;
  burst.sizeOverLife = {{0, 0.4F}, {0.2F, 1}, {0.6F, 1}, {1, 0}};
  return burst;
}

}  // namespace kit
