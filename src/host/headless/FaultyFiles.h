#pragma once

#include <atomic>
#include <functional>

#include "host/common/DiskFiles.h"

namespace host {

/// Real files that fail on request. Reading the assets is not counted, and never fails.
class FaultyFiles final : public DiskFiles {
 public:
  enum class Fault {
    Error,       ///< The operation does nothing.
    ShortWrite,  ///< The same, but a write leaves the first half of its bytes.
    FullDisk,    ///< From then on, every write leaves an empty file.
    PowerCut,    ///< A short write, and from then on every operation fails and does nothing.
  };

  /// Hears of each file that a rename has put in its place.
  std::function<void(const std::string& path)> onRenamed;

  explicit FaultyFiles(std::string dataFolder) : DiskFiles(std::move(dataFolder), Flush::Never) {}

  /// Reads the assets from that folder from now on, for a test that lays pictures of its own beside ours.
  void MoveAssets(std::string folder) { _assetFolder = std::move(folder); }
  std::string AssetFolder() const override { return _assetFolder.empty() ? DiskFiles::AssetFolder() : _assetFolder; }

  /// Lets the fault strike at the nth operation from now; 1 is the next.
  void FailAt(int nth, Fault fault = Fault::Error);
  /// No more faults.
  void Mend() { _faultAt = 0; }
  /// How many reads, writes, renames, removals and listings have been asked for.
  int Operations() const { return _operations; }
  /// Whether the fault that was last asked for has had its turn.
  bool HasStruck() const { return _faultAt != 0 && _operations >= _faultAt; }

  std::optional<std::string> Read(const std::string& path) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;

 private:
  /// Counts an operation other than a write, and throws if it is to fail.
  void Attempt(const std::string& path);

  std::string _assetFolder;
  std::atomic<int> _operations = 0;
  int _faultAt = 0;
  Fault _fault = Fault::Error;
};

}  // namespace host
