#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "host/common/DiskFiles.h"

namespace host {

/// The disk, with a thread that waits for it so that no frame has to. Every write is flushed, and changes reach the
/// disk in the order in which they were asked for: whenever the power fails, what is left is a state that once was.
class WriteBehindFiles final : public DiskFiles {
 public:
  explicit WriteBehindFiles(std::string dataFolder);
  ~WriteBehindFiles() override;

  std::optional<std::string> Read(const std::string& path) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
  void ChangeSoon(const std::string& path, std::function<void()> change) override;
  void AwaitChanges() override;

 private:
  struct Change {
    std::string path;
    std::function<void()> make;
  };

  template <class Condition>
  void Await(Condition condition);
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _moved;
  std::deque<Change> _changes;  // The first stays until it has been made.
  std::jthread _writer;
};

}  // namespace host
