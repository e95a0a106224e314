#pragma once

#include <string>

#include "content/kit/Place.h"
#include "content/kit/Theme.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"

namespace kit {

/// Plays a clip for as long as the node is shown.
Animator& AddLoop(Node& node, AnimationClip clip);
/// Swells and sinks, to draw the eye. Not on a button's own node, which its press feedback scales.
void AddPulse(Node& node, float amount = 0.05F);
/// Floats up and down.
void AddBob(Node& node, float height = 10, float seconds = 1.6F);
/// Keeps the clips and skeletons that are under the node by now moving while game time stands.
void AnimateInRealTime(Node& root);

/// Slowly turning rays behind a prize.
Node& MakeSunburst(Node& parent, Vec2 position, float radius, Color color = Yellow.face.WithAlpha(0.28F));
/// Paw prints that walk across, one after another, for whoever has to wait. They span 520.
void MakePawTrail(Node& parent, const Place& place, Color color = White);

// These play whenever they are shown.

/// Paper that falls over the whole of its parent, for as long as it is shown.
ParticleSystem& MakeConfetti(Node& parent);
/// One burst, after a delay.
ParticleSystem& MakeFirework(Node& parent, Vec2 position, Color color, float delay = 0);
/// Twinkles within its place, for as long as it is shown.
ParticleSystem& MakeSparkles(Node& parent, const Place& place);
/// One small puff of a picture under Art/Effects/.
ParticleSystem& MakeBurst(Node& parent, std::string_view picture, Color color, const Place& place = {});

}  // namespace kit
