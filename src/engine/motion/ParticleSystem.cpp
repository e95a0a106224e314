/*
 * Each tick ages and moves the particles in flight, drops the expired ones and then spawns new
 * ones; drawing derives size, flutter and fade from each particle's age. Play restarts the
 * emission clock, Emit turns elapsed time into whole particles, and Spawn fixes the random values
 * of each one for its life. Stopping ends only the emission, while hiding also clears those in
 * flight.
 */
#include "engine/motion/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/Painter.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float Pick(ParticleSystem::Spread spread) { return Random::Range(spread.min, spread.max); }

template <class T>
T Pick(const std::vector<T>& choices) {
  return choices.empty() ? T() : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

float OverLife(const Curve& curve, float life) { return curve.IsEmpty() ? 1 : curve.At(life); }

float LongSide(Sprite sprite) { return std::max({sprite.Size().x, sprite.Size().y, 1.0F}); }

}  // namespace

void ParticleSystem::Play() {
  _emitting = true;
  _time = -startDelay;
  _nextBurst = 0;
  _owed = 0;
  // Room for the most that can be in the air at once, so that no later frame has to allocate.
  const float bursts = loop ? std::ceil(lifetime.max / duration) + 1 : 1;
  // With loop on, a burst of 10, a duration of 1, a longest life of 2 and a rate of 5, this is 10
  // * 3 + 5 * 2 + 2 = 42.
  _particles.reserve(static_cast<std::size_t>(static_cast<float>(burst) * bursts + rate * lifetime.max) + 2);
}

void ParticleSystem::Stop() { _emitting = false; }

bool ParticleSystem::IsPlaying() const { return _emitting || !_particles.empty(); }

void ParticleSystem::Prepare(Painter& painter) {
  for (const Sprite sprite : sprites) painter.Prepare(sprite, Detail(sprite));
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    Vec2 scale(particle.size * OverLife(sizeOverLife, life) / LongSide(particle.sprite));
    // The cosine runs from 1 through 0 to -1, so the sprite narrows to an edge and then shows
    // mirrored.
    if (flutter > 0) scale.x *= std::cos(particle.flutterPhase + particle.age * flutter * kTurn);
    painter.Draw(particle.sprite, Affine::From(particle.position, particle.angle, scale),
                 particle.color * Color().WithAlpha(OverLife(alphaOverLife, life)), Detail(particle.sprite));
  }
}

void ParticleSystem::OnShown() {
  if (playOnShown) Play();
}

void ParticleSystem::Tick() {
  const float seconds = Time::Delta();
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // Dividing shrinks the velocity without ever reversing it, however long the frame: a drag of 2
    // over half a second halves it.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Emitting after the move leaves new particles at age 0 and where they spawned until the next
  // tick.
  if (_emitting) Emit(seconds);
}

void ParticleSystem::OnHidden() {
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::Emit(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  // Without loop this holds only while _nextBurst is still 0, so there is one burst; with loop it
  // comes round every duration, at most once a tick.
  if (_time >= _nextBurst && (loop || _nextBurst == 0)) {
    _owed += static_cast<float>(burst);
    _nextBurst += duration;
  }
  // With 2.6 owed, two spawn and 0.6 is carried into the next tick.
  for (_owed += rate * seconds; _owed >= 1; --_owed) Spawn();
  if (!loop && _time >= duration) _emitting = false;
}

void ParticleSystem::Spawn() {
  _particles.push_back({
      .position = area * Vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})},
      .velocity = Affine::From({0, 0}, Pick(direction), {1, 1}).xAxis,
      .age = 0,
      .lifetime = Pick(lifetime),
      .size = Pick(size),
      .angle = spin.min == spin.max ? 0 : Pick({0, 360}),
      .spin = Pick(spin),
      .flutterPhase = Pick({0, kTurn}),
      .sprite = Pick(sprites),
      .color = Pick(colors),
  });
  // Until here the velocity is a unit vector, the x axis of a rotation by the picked direction.
  _particles.back().velocity *= Pick(speed);
}

float ParticleSystem::Detail(Sprite sprite) const { return size.max / LongSide(sprite); }
