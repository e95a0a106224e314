#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"

/// A function with the object that it belongs to, on its way to becoming a Callback. See Component::Bind.
template <class Function>
struct Bound {
  ObjectId owner;
  Function function;
};

/// For a function that captures nothing which could die before it is called.
template <class Function>
Bound<Function> Unowned(Function function) {
  return {{}, std::move(function)};
}

/// A function that ends with its owner. Calling an empty or orphaned one does nothing.
///
/// The function may take all of the arguments or none. Two callbacks are equal when they are copies, or bind the same
/// member function to the same owner.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
  requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(Bound<Function> bound)
      : _owner(bound.owner), _target(new Holder<Function>(std::move(bound.function))) {}

  explicit operator bool() const { return _target && (_owner == ObjectId() || _owner.IsAlive()); }

  void operator()(Args... args) const {
    // The copy keeps the function alive when it overwrites the very callback that holds it.
    if (*this) std::shared_ptr(_target)->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return _owner == other._owner &&
           (_target == other._target || (_target && other._target && _target->Equals(*other._target)));
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class Function>
  struct Holder final : Target {
    explicit Holder(Function&& held) : function(std::move(held)) {}

    void Call([[maybe_unused]] Args... args) override {
      if constexpr (std::invocable<Function&, Args...>) {
        function(std::forward<Args>(args)...);
      } else {
        function();
      }
    }

    bool Equals([[maybe_unused]] const Target& other) const override {
      if constexpr (requires { function.method; }) {
        const auto* twin = dynamic_cast<const Holder*>(&other);
        return twin && twin->function.method == function.method;
      }
      return false;
    }

    Function function;
  };

  ObjectId _owner;
  std::shared_ptr<Target> _target;
};

using Action = Callback<>;
