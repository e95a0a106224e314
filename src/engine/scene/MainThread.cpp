#include "engine/scene/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"

namespace {

struct Mailbox {
  std::mutex mutex;
  std::vector<Action> actions;
};

PerRun<Mailbox> mailbox;

std::vector<Action> TakeAll() {
  const std::scoped_lock lock(mailbox->mutex);
  return std::exchange(mailbox->actions, {});
}

}  // namespace

void MainThread::Post(Action action) {
  const std::scoped_lock lock(mailbox->mutex);
  mailbox->actions.push_back(std::move(action));
}

void MainThread::RunPosted() {
  for (const Action& action : TakeAll()) Guard(action);
}
