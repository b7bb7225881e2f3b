/*
 * Binds values to a borrowed statement, steps through its rows and reads their columns. The
 * constructor binds everything, so Next comes first and the column readers are meant for after it
 * has returned true. Parameters count from 1, columns from 0.
 */
#include "server/storage/Query.h"

#include <sqlite3.h>

#include <stdexcept>

namespace urchin::server {

// The reset ends the read and makes the statement ready for its next use. Old values stay bound
// until the next Query binds over them.
Query::~Query() { sqlite3_reset(statement); }

bool Query::Next() {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
  return result == SQLITE_ROW;
}

int Query::Int(int column) const { return sqlite3_column_int(statement, column); }

int64_t Query::Int64(int column) const { return sqlite3_column_int64(statement, column); }

std::string Query::Text(int column) const {
  // SQLite gives a null pointer for NULL, which becomes an empty string. The text belongs to
  // SQLite and lasts only until the next step, so it is copied out.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? text : "";
}

void Query::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail();
}

void Query::Bind(int index, std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before the
  // first step.
  if (sqlite3_bind_text64(statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) Fail();
}

void Query::Fail() const {
  // The statement's text holds no values, so no id can reach the log.
  throw std::runtime_error(std::string(sqlite3_errmsg(sqlite3_db_handle(statement))) + " in " + sqlite3_sql(statement));
}

}  // namespace urchin::server
