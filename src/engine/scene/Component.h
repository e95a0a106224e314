#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Node;

/// The name of a class, without its namespace.
std::string BareClassName(const std::type_info& type);

/// A behaviour on a node, which owns it. docs/architecture.md gives the order of the hooks.
class Component : public Object {
 public:
  /// Not yet valid in a constructor.
  Node& GetNode() const { return *_node; }
  /// Switches the whole node on or off.
  void SetActive(bool active) const;

  bool IsEnabled() const { return _enabled; }
  /// A disabled component counts as hidden: it does not tick, draw or take pointer events. Its routines go on.
  void SetEnabled(bool enabled);
  /// True between OnShown and OnHidden: enabled, on a node that is active in its scene.
  bool IsShown() const { return _shownAt >= 0; }
  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();
  /// The name of the most derived class, without its namespace.
  std::string ClassName() const;

  /// Makes a callback, of a lambda or a member function, that ends with this component: capturing `this` is safe.
  template <class Function>
  auto Bind(Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return BindMethod(function);
    } else {
      return Bound<Function>{Id(), std::move(function)};
    }
  }

  /// Runs the routine up to its first wait, then once a frame until it ends or this node is switched off.
  /// On an inactive node it is refused with an error line.
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine(std::move(routine), *this); }
  /// The same on another object's behalf: the routine also ends with that owner.
  RoutineHandle StartRoutine(Routine routine, const Object& owner);
  void StopAllRoutines();

 protected:
  /// Once, when the node is first active in its scene, enabled or not.
  virtual void OnCreate() {}
  virtual void OnShown() {}
  /// Once, after the first OnShown and before the first Tick.
  virtual void OnFirstFrame() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void OnHidden() {}
  /// After the last OnHidden, and only if OnCreate ran. Whatever is destroyed along with it is still there.
  virtual void OnDestroyed() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}

 private:
  friend class Node;
  friend class Stage;

  template <class Class, class Method>
  struct MethodCall {
    Class* object;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> std::invoke_result_t<Method, Class*, Args...> {
      return (object->*method)(std::forward<Args>(args)...);
    }
  };

  template <class Class, class Signature>
  auto BindMethod(Signature Class::*method) {
    return Bound<MethodCall<Class, Signature Class::*>>{Id(), {static_cast<Class*>(this), method}};
  }

  Node* _node = nullptr;
  int _shownAt = -1;  // Its place in the stage's list of shown components.
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _destroyed = false;
  bool _hostsRoutines = false;
};
