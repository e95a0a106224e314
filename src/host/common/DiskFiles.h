#pragma once

#include <atomic>

#include "platform/Files.h"

namespace host {

/// Files on the computer's disk. The assets lie beside the program. Folders are made as they are written into.
class DiskFiles : public platform::Files {
 public:
  /// Whether a write waits until its bytes would outlast a power cut.
  enum class Flush { Always, Never };

  DiskFiles(std::string dataFolder, Flush flush);

  std::string AssetFolder() const override { return _assetFolder; }
  std::string DataFolder() const override { return _dataFolder; }

  std::optional<std::string> Read(const std::string& path) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;

 private:
  /// The player hears of the first failure, because from then on progress may be lost.
  [[noreturn]] void FailToSave(const std::string& path);

  std::string _assetFolder;
  std::string _dataFolder;
  Flush _flush;
  std::atomic<bool> _hasComplained = false;
};

/// Makes a folder and those above it. Whoever then writes into it finds out if that failed.
void MakeFolder(const std::string& folder);

}  // namespace host
