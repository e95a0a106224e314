/*
 * Counts operations and compares the count with _faultAt to decide whether one fails. Write has
 * its own version of the check, since a failing write may leave some of its bytes; the others go
 * through Attempt, which throws before the disk is touched.
 */
#include "host/headless/FaultyFiles.h"

namespace host {
namespace {

[[noreturn]] void Fail(const std::string& path, const char* reason = "Input/output error") {
  throw platform::FileError(path + ": " + reason);
}

}  // namespace

void FaultyFiles::FailAt(int nth, Fault fault) {
  // After 5 operations, FailAt(1) sets 6, which the next operation reaches.
  _faultAt = _operations + nth;
  _fault = fault;
}

std::optional<std::string> FaultyFiles::Read(const std::string& path) {
  Attempt(path);
  return DiskFiles::Read(path);
}

void FaultyFiles::Write(const std::string& path, std::string_view bytes) {
  const bool strikesNow = ++_operations == _faultAt;
  if (HasStruck() && _fault == Fault::FullDisk) {
    DiskFiles::Write(path, "");
    Fail(path, "No space left on device");
  }
  // Of 5 bytes, 2 reach the file before the throw.
  if (strikesNow && _fault != Fault::Error) DiskFiles::Write(path, bytes.substr(0, bytes.size() / 2));
  if (strikesNow || (HasStruck() && _fault == Fault::PowerCut)) Fail(path);
  DiskFiles::Write(path, bytes);
}

void FaultyFiles::Rename(const std::string& from, const std::string& to) {
  Attempt(to);
  DiskFiles::Rename(from, to);
  if (onRenamed) onRenamed(to);
}

void FaultyFiles::Remove(const std::string& path) {
  Attempt(path);
  DiskFiles::Remove(path);
}

std::vector<std::string> FaultyFiles::List(const std::string& folder) {
  Attempt(folder);
  return DiskFiles::List(folder);
}

void FaultyFiles::Attempt(const std::string& path) {
  if (path.starts_with(AssetFolder())) return;
  const bool strikesNow = ++_operations == _faultAt;
  // A full disk lets these operations through, though one of them can use up the nth turn.
  if ((strikesNow && _fault != Fault::FullDisk) || (HasStruck() && _fault == Fault::PowerCut)) Fail(path);
}

}  // namespace host
