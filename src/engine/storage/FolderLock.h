#pragma once

#include <filesystem>

namespace urchin {

/// Claims a data folder for this process. The claim ends with the object or the process, however that ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Throws when it cannot be written or is claimed already.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

}  // namespace urchin
