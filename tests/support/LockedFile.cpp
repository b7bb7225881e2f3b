/*
 * Holds a database file by opening a transaction on a connection of its own and leaving it open.
 */
#include "support/LockedFile.h"

#include <sqlite3.h>

#include "engine/core/Error.h"

namespace urchin::test {

LockedFile::LockedFile(const std::filesystem::path& file, Hold hold) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite can hand out a connection even when opening fails, and it must be closed too.
  connection.reset(opened);
  // A plain BEGIN locks nothing until the first read.
  const char* begin = hold == Hold::Reading   ? "BEGIN; SELECT count(*) FROM sqlite_master"
                      : hold == Hold::Writing ? "BEGIN IMMEDIATE"
                                              : "BEGIN EXCLUSIVE";
  if (result != SQLITE_OK || sqlite3_exec(opened, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw Error("could not lock " + file.string());
  }
}

// Closing ends the transaction, which has changed nothing.
void LockedFile::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

}  // namespace urchin::test
