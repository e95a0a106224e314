#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"

namespace ZazeVaze {

/// A handle to an object that implements the interface T.
template <class T>
class InterF {
 public:
  /// Null, with an error line, when no such object is held.
  T* Interface() const { return Check(_component); }
  Ref<Object> Component() const { return _component; }
  /// An object that is no T is refused with an error line.
  void SetComponent(Ref<Object> component) {
    if (!component || Check(component)) _component = component;
  }

 private:
  static T* Check(Ref<Object> component) {
    T* const match = dynamic_cast<T*>(component.Get());
    if (!match) Log::Error("Component is not " + BareClassName(typeid(T)));
    return match;
  }

  Ref<Object> _component;
};

}  // namespace ZazeVaze
