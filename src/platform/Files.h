#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The device's storage. Whatever fails throws FileError.
class Files {
 public:
  virtual ~Files() = default;

  /// Where the app's read-only resources lie.
  virtual std::string AssetFolder() const = 0;
  /// Where the player's data lies.
  virtual std::string DataFolder() const = 0;

  /// The whole file, or nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  /// Replaces the file and flushes it to the disk. A failure may leave a part of it behind.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  /// Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  /// The names of the files directly in a folder, sorted; none when there is no such folder.
  virtual std::vector<std::string> List(const std::string& folder) = 0;

  /// Has `change` rewrite that file, perhaps on another thread. The calls above behave as if it had been made already.
  virtual void ChangeSoon(const std::string& /*path*/, std::function<void()> change) { change(); }
  /// Returns when all such changes have been made.
  virtual void AwaitChanges() {}
};

}  // namespace platform
