#pragma once

#include "engine/scene/Component.h"

/// Steps the routines that components have started.
class Scheduler {
 public:
  static RoutineHandle Start(Routine routine, const Component& host, const Object& owner);
  static void StopAll(const Component& host);
  /// The routine pass of a frame, in the order of starting.
  static void Update();
  /// Frees the routines that are over. Not to be called from inside one.
  static void Sweep();
};
