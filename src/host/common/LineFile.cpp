/*
 * Appends lines to a file and tracks its size in _bytes, so that Append can tell when to rename it
 * and open a new one.
 */
#include "host/common/LineFile.h"

#include <fcntl.h>
#include <sys/uio.h>

#include <array>
#include <cstdio>

namespace host {

LineFile::LineFile(std::string path, std::size_t maximumBytes) : _path(std::move(path)), _maximumBytes(maximumBytes) {}

void LineFile::Append(std::string_view line) {
  line = line.substr(0, _maximumBytes - 1);
  if (!_file) Open();
  // Counts the newline through >=. With a maximum of 100 and 90 bytes held, a line of 9 fits
  // exactly and one of 10 starts a new file.
  if (_bytes + line.size() >= _maximumBytes) {
    if (std::rename(_path.c_str(), (_path + ".old").c_str()) != 0) unlink(_path.c_str());
    Open();
  }
  // The old file may have resisted both renaming and deletion, and would still be full.
  if (!_file || _bytes + line.size() >= _maximumBytes) return;

  // One call, so that a killed game leaves no line without its end.
  char newline = '\n';
  const std::array<iovec, 2> parts{{{const_cast<char*>(line.data()), line.size()}, {&newline, 1}}};
  if (const ssize_t written = writev(_file.Get(), parts.data(), parts.size()); written > 0) _bytes += written;
}

void LineFile::Open() {
  _file = Descriptor(open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  const off_t end = _file ? lseek(_file.Get(), 0, SEEK_END) : 0;
  _bytes = end > 0 ? end : 0;
}

}  // namespace host
