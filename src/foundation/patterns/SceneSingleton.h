#pragma once

#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"

namespace ZazeVaze {

/// The base of a manager that stands once in the loaded scenes. T is the deriving class.
template <class T, class Base = Component>
class SceneSingleton : public Base {
 public:
  /// The registered T, or else the first in any scene, active or not. With none it logs an error and is empty.
  static Ref<T> Instance() {
    if (!*singleton) *singleton = Scenes::Find<T>();
    if (!*singleton) Log::Error(BareClassName(typeid(T)) + "is Null");
    return *singleton;
  }
  static void SetInstance(Ref<T> instance) { *singleton = instance; }
  /// Neither searches nor logs.
  static bool IsInstanceValid() { return static_cast<bool>(*singleton); }

 protected:
  /// Registers this component, or destroys its node when another is registered. An override calls this first.
  void OnCreate() override {
    T* const self = static_cast<T*>(this);
    if (*singleton && singleton->Get() != self) {
      this->GetNode().Destroy();
    } else {
      *singleton = self;
    }
  }

 private:
  static inline PerRun<Ref<T>> singleton;
};

}  // namespace ZazeVaze
