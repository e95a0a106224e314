#include "host/common/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

#include "host/common/DiskFiles.h"

namespace host {

FolderLock::FolderLock(const std::string& folder) {
  MakeFolder(folder);
  _folder = Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that cannot be opened or locked at all is no reason not to play.
  if (_folder && flock(_folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Cushion Club is already running on " + folder);
  }
}

}  // namespace host
