#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

/// Thrown when an empty handle, or one whose object is gone, is used.
class DeadReference : public std::logic_error {
 public:
  DeadReference() : std::logic_error("An empty or dead handle was used") {}
};

/// Names an object for as long as it lives, and nothing ever after.
struct ObjectId {
  std::uint32_t slot = 0, generation = 0;

  bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
  bool operator==(const ObjectId&) const = default;

 private:
  friend class Object;
  static inline const std::uint32_t* generations = nullptr;
};

/// Whatever a Ref can point at. Made, used and destroyed on the main thread.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }

 protected:
  Object();

 private:
  ObjectId _id;
};

[[noreturn]] void ThrowDeadReference();

/// A checked handle. It tests false when empty or dead, and using it then throws. T may be incomplete.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : _object(&object), _id(object.Id()) {}
  Ref(T* object) : _object(object), _id(object ? object->Id() : ObjectId()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  /// The object, or null.
  T* Get() const { return _id.IsAlive() ? _object : nullptr; }
  /// The same object as a more derived class; empty when it is not one.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  explicit operator bool() const { return _id.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_id.IsAlive()) ThrowDeadReference();
    return *_object;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* _object = nullptr;
  ObjectId _id;
};
