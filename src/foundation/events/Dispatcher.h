#pragma once

#include <atomic>
#include <vector>

#include "engine/scene/Component.h"

namespace ZazeVaze {

/// Runs, in its Tick, the actions that other threads hand in. A new dispatcher replaces the one before it.
class Dispatcher : public Component {
 public:
  /// For the main thread, which must also keep the dispatcher alive while others use it.
  static Ref<Dispatcher> Current();

  /// From any thread. An action that throws takes the rest of its frame's batch with it.
  void BeginInvoke(Action action);

 private:
  void OnCreate() override;
  void Tick() override;

  std::atomic<int> m_lock = 0;
  std::atomic<bool> m_run = false;
  std::vector<Action> m_wait;
};

}  // namespace ZazeVaze
