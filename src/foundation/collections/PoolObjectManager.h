#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace TovixUlts::Ults {

/// A plain object that goes back to the pool it was taken from.
class PoolObject {
 public:
  std::function<void()> OnRelease;

  /// Does nothing the second time, until the object is taken again.
  void Release() {
    if (const auto release = std::exchange(OnRelease, nullptr)) release();
  }

 protected:
  ~PoolObject() = default;
};

/// Lends out objects, which it owns and reuses.
template <std::derived_from<PoolObject> T>
class PoolObjectManager {
 public:
  PoolObjectManager() = default;
  PoolObjectManager(const PoolObjectManager&) = delete;
  PoolObjectManager& operator=(const PoolObjectManager&) = delete;

  /// The one that was released last, or a new one.
  T& GetObject() {
    if (_stack.empty()) _stack.push_back(&_objects.emplace_back());
    T& object = *_stack.back();
    _stack.pop_back();
    object.OnRelease = [this, &object] { Release(object); };
    return object;
  }
  void Release(T& object) { _stack.push_back(&object); }

 private:
  std::deque<T> _objects;
  std::vector<T*> _stack;
};

}  // namespace TovixUlts::Ults
