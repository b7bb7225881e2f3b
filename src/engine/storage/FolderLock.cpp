/*
 * Claims a data folder through an flock on a file named "lock" inside it. The constructor checks
 * the folder first, so that each cause of failure gets its own message.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace urchin {

// The player reads these, often in a window of their own: each names the folder or file and says what to do.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  // A failure to make the folder is not reported here; it shows in the checks below.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (std::filesystem::exists(folder) && !std::filesystem::is_directory(folder)) {
    throw CannotStart(fmt::format("データフォルダに選んだ {} はファイルです。--data-dir でフォルダを選んでください。",
                                  folder.string()));
  }
  if (access(folder.c_str(), W_OK) != 0) {
    throw CannotStart(
        fmt::format("データフォルダ {} に書き込めません。フォルダの書き込みの許可を確かめるか、--data-dir "
                    "で書き込めるフォルダを選んでください。",
                    folder.string()));
  }
  const std::filesystem::path file = folder / "lock";
  // O_CLOEXEC keeps the descriptor from programs that this process starts; a copy there would hold
  // the lock after the game has ended.
  descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    throw CannotStart(
        fmt::format("ファイル {} に書き込めません。このファイルの書き込みの許可を確かめてください。"
                    "ゲームが動いていなければ、消してもかまいません。",
                    file.string()));
  }
  // LOCK_NB makes a second claim fail at once instead of waiting for the first to end.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Needed here because the destructor does not run when the constructor throws.
    close(descriptor);
    throw CannotStart(
        fmt::format("もう一つのうに献上が、同じデータフォルダ {} を使っています。そちらを終えてから、"
                    "もう一度始めてください。",
                    folder.string()));
  }
}

// Closing releases the lock. The file itself stays and does not count as a claim.
FolderLock::~FolderLock() { close(descriptor); }

}  // namespace urchin
