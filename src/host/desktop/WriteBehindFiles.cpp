/*
 * Queues changes for a writer thread and makes the other file operations wait for them, so callers
 * see the disk as if each change had been made at once. One mutex guards the queue, and one
 * condition variable signals both its growing and its shrinking.
 */
#include "host/desktop/WriteBehindFiles.h"

#include <algorithm>

#include "engine/scene/Log.h"

namespace host {

// The thread may use the mutex, the signal and the queue as soon as it starts, so _writer has to
// stay the last member.
WriteBehindFiles::WriteBehindFiles(std::string dataFolder)
    : DiskFiles(std::move(dataFolder), Flush::Always), _writer([this](const std::stop_token& stop) { Work(stop); }) {}

// Changes may call this class's overrides, so they must be done before the object is taken apart.
WriteBehindFiles::~WriteBehindFiles() { AwaitChanges(); }

template <class Condition>
void WriteBehindFiles::Await(Condition condition) {
  // A change is itself made of writes, and it is their turn.
  if (std::this_thread::get_id() == _writer.get_id()) return;
  std::unique_lock lock(_mutex);
  _moved.wait(lock, condition);
}

std::optional<std::string> WriteBehindFiles::Read(const std::string& path) {
  // Changes to other paths may still be waiting.
  Await([&] { return std::ranges::find(_changes, path, &Change::path) == _changes.end(); });
  return DiskFiles::Read(path);
}

void WriteBehindFiles::Write(const std::string& path, std::string_view bytes) {
  AwaitChanges();
  DiskFiles::Write(path, bytes);
}

void WriteBehindFiles::Rename(const std::string& from, const std::string& to) {
  AwaitChanges();
  DiskFiles::Rename(from, to);
}

void WriteBehindFiles::Remove(const std::string& path) {
  AwaitChanges();
  DiskFiles::Remove(path);
}

std::vector<std::string> WriteBehindFiles::List(const std::string& folder) {
  AwaitChanges();
  return DiskFiles::List(folder);
}

void WriteBehindFiles::ChangeSoon(const std::string& path, std::function<void()> change) {
  const std::lock_guard lock(_mutex);
  _changes.push_back({path, std::move(change)});
  _moved.notify_all();
}

void WriteBehindFiles::AwaitChanges() {
  Await([this] { return _changes.empty(); });
}

void WriteBehindFiles::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_moved.wait(lock, stop, [this] { return !_changes.empty(); })) {
    // The entry keeps its place without its function, so Await still counts it while the lock is
    // open and new changes queue up behind it.
    const std::function<void()> make = std::move(_changes.front().make);
    lock.unlock();
    Guard(make);
    lock.lock();
    _changes.pop_front();
    _moved.notify_all();
  }
}

}  // namespace host
