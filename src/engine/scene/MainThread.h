#pragma once

#include "engine/scene/Callback.h"

/// Hands work from any thread to the main one.
class MainThread {
 public:
  /// Runs the action early in the next frame, unless its owner is gone by then. Bind it before leaving the main thread.
  static void Post(Action action);

 private:
  friend class Engine;
  static void RunPosted();
};
