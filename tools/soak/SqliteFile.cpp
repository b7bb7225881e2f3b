/*
 * Runs SQL through one SQLite connection, with Text doing the work, Run dropping its result and
 * Number parsing it.
 */
#include "soak/SqliteFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace urchin::test {
namespace {

sqlite3* Open(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  // SQLite would create a missing file, so that case gets an in-memory database and the disk stays
  // as it was.
  sqlite3_open(exists(file) ? file.c_str() : ":memory:", &opened);
  return opened;
}

// Called once per row and overwrites the text each time, so rows 3 and 5 leave "5". NULL becomes
// empty text.
int KeepFirstColumn(void* text, int /*width*/, char** values, char** /*names*/) {
  *static_cast<std::string*>(text) = values[0] ? values[0] : "";
  return SQLITE_OK;
}

}  // namespace

SqliteFile::SqliteFile(const std::filesystem::path& file) : connection(Open(file), sqlite3_close) {}

void SqliteFile::Run(const std::string& script) const { Text(script); }

std::string SqliteFile::Text(const std::string& query) const {
  std::string text;
  if (sqlite3_exec(connection.get(), query.c_str(), KeepFirstColumn, &text, nullptr) != SQLITE_OK) {
    throw Error(fmt::format("{} in {}", sqlite3_errmsg(connection.get()), query));
  }
  return text;
}

int64_t SqliteFile::Number(const std::string& query) const { return ParseNumber<int64_t>(Text(query)).value_or(0); }

}  // namespace urchin::test
