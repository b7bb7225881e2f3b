/*
 * Reads and writes whole files and finds the folders for installed and user data. Reading reports
 * failure as an empty optional, while writing throws, so that a lost write cannot pass unnoticed.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/Error.h"

namespace urchin {
namespace {

// A unique_ptr does not call its deleter for null, so a failed fopen needs no case here.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(path, failure);
  const File file(failure ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken gives nothing instead of a half-filled string.
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
  std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be opened.
  std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string draft = path.string() + std::string(kDraftSuffix);
  const File file(std::fopen(draft.c_str(), "wb"));
  // Each step runs only if the one before succeeded. The rename comes last, so the old file stays
  // in place until the draft is complete. Empty content skips fwrite, which would return 0 and
  // look like a failure.
  const bool isWritten = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 &&
                         (durability == Durability::Lazy || fsync(fileno(file.get())) == 0) &&
                         std::rename(draft.c_str(), path.c_str()) == 0;
  if (isWritten) return;
  // Taken before the draft is removed, since that may overwrite errno.
  const std::string reason = std::strerror(errno);
  std::filesystem::remove(draft, ignored);
  throw Error(fmt::format("cannot write {}: {}", path.string(), reason));
}

std::filesystem::path InstallFolder() {
  // The link leads to the program in bin/, so the first step up gives bin/ and the second the
  // folder around it.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path UserDataFolder(std::string_view application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as not set.
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / application;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

}  // namespace urchin
