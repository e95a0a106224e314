#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/common/Descriptor.h"

namespace host {

/// A file that grows by lines, but never beyond a size: when it is full it becomes "<path>.old" and starts anew.
/// Lines that cannot be written are lost without a word. For one thread at a time.
class LineFile {
 public:
  explicit LineFile(std::string path, std::size_t maximumBytes = 1 << 20);

  void Append(std::string_view line);

 private:
  void Open();

  std::string _path;
  std::size_t _maximumBytes;
  std::size_t _bytes = 0;
  Descriptor _file;
};

}  // namespace host
