#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace TovixUlts {
class SpineUtils;
}

namespace ProjectTemplate {

/// A cat that fidgets by itself whenever it has nothing else to do, on a seat or on a card.
class IdlingCat : public Component {
 public:
  /// Plays one of the three idle animations, and then another.
  void RandomIdle();

 protected:
  /// Of the draws from 0 to 99, the last that gives "idle" and the last that gives "idle1".
  IdlingCat(int lastCalm, int lastFidget) : _lastCalm(lastCalm), _lastFidget(lastFidget) {}

  virtual TovixUlts::SpineUtils& Spine() const = 0;
  /// Plays an animation once, and goes back to idling.
  void Perform(std::string animation);
  void ResumeIdling();

  bool _isSetNewAnim = false;

 private:
  void IdleAgain();

  int _lastCalm, _lastFidget;
  Action _idleAgain;  // Bound once, so that idling allocates nothing.
};

}  // namespace ProjectTemplate
