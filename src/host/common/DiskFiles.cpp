/*
 * Implements the game's file access on POSIX calls and std::filesystem. Failures become
 * platform::FileError, with the reason taken from errno, so nothing may disturb errno between a
 * failed call and its report. A missing file or folder is no failure when reading, removing or
 * listing. Failed writes and renames go through FailToSave, which also warns the player once.
 */
#include "host/common/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "host/common/Descriptor.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::string LastError() { return std::generic_category().message(errno); }

[[noreturn]] void Fail(const std::string& path) { throw platform::FileError(path + ": " + LastError()); }

// ENOTDIR means that a part of the path is a file, so nothing can exist below it.
bool IsMissing() { return errno == ENOENT || errno == ENOTDIR; }

Descriptor Create(const std::string& path) {
  return Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    // An interrupted call is simply repeated. A short write goes on with the rest: if 4 of 10
    // bytes were taken, the next round offers the other 6.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

void MakeFolder(const std::string& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
}

DiskFiles::DiskFiles(std::string dataFolder, Flush flush)
    : _assetFolder(fs::read_symlink("/proc/self/exe").parent_path() / "assets"),
      _dataFolder(std::move(dataFolder)),
      _flush(flush) {}

std::optional<std::string> DiskFiles::Read(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file && IsMissing()) return std::nullopt;
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) Fail(path);

  std::string bytes;
  bytes.reserve(status.st_size);
  std::array<char, 1 << 16> chunk;
  // Only 0, the end of the file, stops the loop. A negative count is true as a condition, so
  // errors reach the check inside.
  while (const ssize_t count = read(file.Get(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail(path);
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
  Descriptor file = Create(path);
  // With O_CREAT, ENOENT points to a missing folder rather than a missing file, so the folder is
  // made and the file tried once more.
  if (!file && errno == ENOENT) {
    MakeFolder(fs::path(path).parent_path());
    file = Create(path);
  }
  if (!file || !WriteAll(file, bytes)) FailToSave(path);
  if (_flush == Flush::Always && fdatasync(file.Get()) != 0) FailToSave(path);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) FailToSave(to);
}

void DiskFiles::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && !IsMissing()) Fail(path);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    // An entry that is deleted during the listing is skipped, without ending the loop as an error
    // in `error` would.
    std::error_code vanished;
    if (entry->is_regular_file(vanished)) names.push_back(entry->path().filename());
  }
  // IsMissing and Fail read errno, which the filesystem library does not promise to set.
  errno = error.value();
  if (error && !IsMissing()) Fail(folder);
  std::ranges::sort(names);
  return names;
}

void DiskFiles::FailToSave(const std::string& path) {
  // Taken first, because printing may change errno.
  const std::string reason = LastError();
  // The exchange lets exactly one caller print, even when several threads fail at once.
  if (!_hasComplained.exchange(true)) {
    std::fprintf(stderr, "%s: Cannot write to %s (%s): progress will not be saved.\n", program_invocation_short_name,
                 _dataFolder.c_str(), reason.c_str());
  }
  throw platform::FileError(path + ": " + reason);
}

}  // namespace host
