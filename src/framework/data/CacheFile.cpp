/*
 * Maps a file name to a single path component, and writes cached bytes without letting an Error
 * reach the caller.
 */
#include "framework/data/CacheFile.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace urchin {

std::string CacheFileName(std::string_view fileName) {
  std::string name = ReplaceAll(fileName, "/", "___");
  std::ranges::replace(name, '\0', '_');
  // Both names mean folders to the file system, so ".." becomes "_..".
  return name == "." || name == ".." ? "_" + name : name;
}

void WriteCacheFile(const std::filesystem::path& file, std::string_view bytes) {
  try {
    WriteFileAtomically(file, bytes, Durability::Lazy);
  } catch (const Error& error) {
    LogError(error.what());
  }
}

}  // namespace urchin
