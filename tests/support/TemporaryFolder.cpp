/*
 * Makes a folder with a name of its own in the system's temporary directory, writes and reads
 * whole files through the host's disk layer, and removes the folder at the end.
 */
#include "support/TemporaryFolder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "host/common/DiskFiles.h"

namespace {

host::DiskFiles Disk() { return {"", host::DiskFiles::Flush::Never}; }

}  // namespace

TemporaryFolder::TemporaryFolder() {
  // Tests run side by side in processes of their own, and a process makes its folders one after another.
  static int made = 0;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int tries = 0; tries < 100; ++tries) {
    _path = temporary / ("cushion-club-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    std::error_code error;
    // When the folder already exists, this gives false without an error, and the loop goes on to
    // the next number. A real error, such as a missing permission, throws at once.
    if (std::filesystem::create_directory(_path, error)) return;
    if (error) throw std::runtime_error("Cannot make " + _path + ": " + error.message());
  }
  throw std::runtime_error("Cannot make a folder of its own in " + temporary.string());
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal there instead of throwing out of a
  // destructor.
  std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, std::string_view bytes) const {
  std::string path = _path + "/" + name;
  Disk().Write(path, bytes);
  return path;
}

std::string ReadWholeFile(const std::string& path) { return Disk().Read(path).value_or(""); }
