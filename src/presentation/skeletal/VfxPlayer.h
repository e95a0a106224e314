#pragma once

#include <vector>

#include "engine/motion/ParticleSystem.h"

namespace TovixUlts {

/// A kind of component that also plays a particle effect each time it is shown.
template <class Base>
class PlaysVfx : public Base {
 public:
  // Set by the template.
  Ref<::ParticleSystem> _particleSystem;
  std::vector<Ref<::ParticleSystem>> _childs;

  Ref<::ParticleSystem> ParticleSystem() const { return _particleSystem; }
  const std::vector<Ref<::ParticleSystem>>& Childs() const { return _childs; }

 protected:
  void OnShown() override {
    Base::OnShown();
    if (_particleSystem) _particleSystem->Play();
  }
};

class VfxPlayer : public PlaysVfx<Component> {};

}  // namespace TovixUlts
