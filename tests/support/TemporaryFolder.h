#pragma once

#include <string>

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }
  /// Puts a file into it, and returns that file's path.
  std::string Write(const std::string& name, std::string_view bytes) const;

 private:
  std::string _path;
};

/// The whole file; empty when there is none.
std::string ReadWholeFile(const std::string& path);
