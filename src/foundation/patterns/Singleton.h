#pragma once

#include <memory>

#include "engine/scene/PerRun.h"

namespace ZazeVaze {

/// The base of a plain class whose one instance is made on first use. T is the deriving class.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!*singleton) *singleton = std::make_unique<T>();
    return **singleton;
  }

 private:
  static inline PerRun<std::unique_ptr<T>> singleton;
};

}  // namespace ZazeVaze
