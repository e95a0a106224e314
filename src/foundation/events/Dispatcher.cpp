#include "foundation/events/Dispatcher.h"

#include <thread>

#include "engine/scene/PerRun.h"

namespace ZazeVaze {
namespace {

PerRun<Ref<Dispatcher>> current;

}  // namespace

Ref<Dispatcher> Dispatcher::Current() { return *current; }

void Dispatcher::BeginInvoke(Action action) {
  while (m_lock.exchange(1) != 0) std::this_thread::yield();
  m_wait.push_back(std::move(action));
  m_run = true;
  m_lock = 0;
}

void Dispatcher::OnCreate() {
  if (*current) (*current)->DestroyComponent();
  *current = this;
}

void Dispatcher::Tick() {
  // The frame never waits for the lock; there is always the next one.
  if (!m_run || m_lock.exchange(1) != 0) return;
  const std::vector<Action> batch = std::exchange(m_wait, {});
  m_run = false;
  m_lock = 0;
  for (const Action& action : batch) action();
}

}  // namespace ZazeVaze
