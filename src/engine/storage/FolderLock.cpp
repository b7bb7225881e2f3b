#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace urchin {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const bool isWritable = access(folder.c_str(), W_OK) == 0;
  descriptor = isWritable ? open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600) : -1;
  if (descriptor < 0) throw Error(fmt::format("cannot write to the data folder {}", folder.string()));
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    throw Error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace urchin
