#pragma once

#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"

/// Throws short-lived sprites about, in its node's units and on game time.
class ParticleSystem : public Graphic {
 public:
  /// Each particle draws its own value between the two.
  struct Spread {
    float min = 0, max = 0;
  };

  /// Each particle takes one of each.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  bool playOnShown = true;
  bool loop = false;
  float startDelay = 0, duration = 1;
  /// Particles at the start of each cycle, and a second during it.
  int burst = 0;
  float rate = 0;
  /// The box around the node in which they start.
  Vec2 area{0, 0};

  Spread lifetime{1, 1}, speed{100, 100}, direction{0, 360}, size{32, 32}, spin{0, 0};
  Vec2 gravity{0, 0};
  /// How fast the air slows them, a second.
  float drag = 0;
  /// Turns a second about their own length, as paper does.
  float flutter = 0;
  /// Over a life from 0 to 1; 1 throughout when empty.
  Curve sizeOverLife, alphaOverLife;

  void Play();
  /// Stops emitting; those in the air live on.
  void Stop();
  bool IsPlaying() const;

  void Prepare(Painter& painter) override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin, flutterPhase;
    Sprite sprite;
    Color color;
  };

  void OnShown() override;
  void Tick() override;
  void OnHidden() override;

  void Emit(float seconds);
  void Spawn();
  float Detail(Sprite sprite) const;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _time = 0;  // Negative during the start delay.
  float _nextBurst = 0;
  float _owed = 0;  // The fraction of a particle that the rate has built up.
};
