#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "server/storage/Query.h"

struct sqlite3;

namespace urchin::server {

/// A statement's text. Only a literal makes one, so values can get in by binding alone.
struct Sql {
  consteval Sql(const char* _text) : text(_text) {}
  const char* text;
};

/// The players' SQLite file, with each statement prepared once. For one thread at a time.
class Database {
 public:
  /// Opens the database in `dataDir`, creating the folder, the file and its tables when they are missing.
  Database(const std::filesystem::path& dataDir, bool durable);

  template <class... Values>
  Query Select(Sql sql, const Values&... values) {
    return Query(Prepare(sql), values...);
  }

  template <class... Values>
  void Run(Sql sql, const Values&... values) {
    Select(sql, values...).Next();
  }

  /// The first column of the first row, or 0 when there is no row.
  template <class... Values>
  int64_t Number(Sql sql, const Values&... values) {
    Query query = Select(sql, values...);
    return query.Next() ? query.Int64(0) : 0;
  }

  int64_t LastInsertId() const;

  /// Ends the open transaction, if there still is one, without its changes.
  void Rollback() noexcept;

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(Sql sql);
  void RunScript(Sql sql);

  std::unique_ptr<sqlite3, Closer> connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace urchin::server
