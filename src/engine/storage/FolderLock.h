#pragma once

#include <filesystem>

#include "engine/core/Error.h"

namespace urchin {

/// Why the game cannot start, in the player's words: what failed, where, and what to do.
class CannotStart : public Error {
 public:
  using Error::Error;
};

/// Claims a data folder for this process. The claim ends with the object or the process, however that ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Throws CannotStart when it cannot be written or is claimed already.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

}  // namespace urchin
