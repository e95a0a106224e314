#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/common/DiskFiles.h"

namespace {

host::DiskFiles Disk() { return {"", host::DiskFiles::Flush::Never}; }

}  // namespace

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "cushion-club-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
  std::string path = _path + "/" + name;
  Disk().Write(path, bytes);
  return path;
}

std::string ReadWholeFile(const std::string& path) { return Disk().Read(path).value_or(""); }
