/*
 * Opens the SQLite file, brings its tables up to the current version and keeps the prepared
 * statements for reuse. Select, Run and Number all go through Prepare, which compiles a text the
 * first time and finds it again after that. Whole scripts, such as the schema, go through
 * RunScript instead. Failures are thrown as exceptions, except in Rollback.
 */
#include "server/storage/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace urchin::server {
namespace {

constexpr const char* kFileName = "server.db";
// This has to equal the user_version that the last script sets. A new version needs its own script
// and its own step at the end of the constructor.
constexpr int kSchemaVersion = 2;
// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 5000;

// Every table is keyed or indexed by player, so a command costs the same however many players there are.
constexpr Sql kSchema = R"(
  BEGIN IMMEDIATE;
  CREATE TABLE players (
    id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
    extract INTEGER NOT NULL DEFAULT 1, news_read INTEGER NOT NULL DEFAULT 0,
    next_movie_at INTEGER NOT NULL DEFAULT 0, paid_defeats INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE sessions (id INTEGER PRIMARY KEY, session_id TEXT NOT NULL UNIQUE, player INTEGER NOT NULL);
  CREATE INDEX sessions_by_player ON sessions (player);
  CREATE TABLE receipts (transaction_id TEXT PRIMARY KEY, player INTEGER NOT NULL, product_id TEXT NOT NULL)
    WITHOUT ROWID;
  CREATE TABLE holdings (player INTEGER, type TEXT, id INTEGER, count INTEGER NOT NULL CHECK (count >= 0),
    PRIMARY KEY (player, type, id)) WITHOUT ROWID;
  CREATE TABLE unis (player INTEGER, species INTEGER, count INTEGER NOT NULL, harvest INTEGER NOT NULL,
    rank INTEGER NOT NULL, level INTEGER NOT NULL, PRIMARY KEY (player, species)) WITHOUT ROWID;
  CREATE TABLE auras (id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, kind INTEGER NOT NULL,
    rest INTEGER NOT NULL, wearer INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX auras_by_player ON auras (player);
  CREATE TABLE parties (player INTEGER, num INTEGER,
    uni1 INTEGER, uni2 INTEGER, uni3 INTEGER, uni4 INTEGER, uni5 INTEGER,
    item1 INTEGER, item2 INTEGER, summon1 INTEGER, summon2 INTEGER, PRIMARY KEY (player, num)) WITHOUT ROWID;
  CREATE TABLE battles (player INTEGER PRIMARY KEY, boss INTEGER NOT NULL, party INTEGER NOT NULL,
    state INTEGER NOT NULL, reply TEXT NOT NULL);
  CREATE TABLE defeats (player INTEGER, boss INTEGER, PRIMARY KEY (player, boss)) WITHOUT ROWID;
  CREATE TABLE deeds (player INTEGER, deed TEXT, total INTEGER NOT NULL, day INTEGER NOT NULL, on_day INTEGER NOT NULL,
    PRIMARY KEY (player, deed)) WITHOUT ROWID;
  CREATE TABLE claims (player INTEGER, quest INTEGER, day INTEGER NOT NULL, PRIMARY KEY (player, quest)) WITHOUT ROWID;
  CREATE TABLE presents (id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, type TEXT NOT NULL,
    good INTEGER NOT NULL, count INTEGER NOT NULL, note TEXT NOT NULL, expires_at INTEGER NOT NULL);
  CREATE INDEX presents_by_player ON presents (player, expires_at);
  PRAGMA user_version = 1;
  COMMIT;
)";

// Added in version 2. A folder of version 1 gets it when the server first opens it, with everything else left as it
// was.
constexpr Sql kRequestKeys = R"(
  BEGIN IMMEDIATE;
  CREATE TABLE request_keys (player INTEGER, serial INTEGER, request_key TEXT NOT NULL, body TEXT NOT NULL,
    acted_at INTEGER NOT NULL, PRIMARY KEY (player, serial)) WITHOUT ROWID;
  CREATE UNIQUE INDEX request_keys_by_key ON request_keys (player, request_key);
  PRAGMA user_version = 2;
  COMMIT;
)";

}  // namespace

// The statements are declared after the connection and so are destroyed before it. The order
// matters: sqlite3_close refuses to close a connection that still has unfinalized statements.
void Database::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& dataDir, bool durable) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path file = dataDir / kFileName;
  sqlite3* handle = nullptr;
  // NOMUTEX leaves out SQLite's own lock on the connection, so callers must keep to one thread at
  // a time.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  // Owned before the result is checked, because SQLite usually gives out a handle even when
  // opening fails, and that handle must be closed too.
  connection.reset(handle);
  // The message is made from the result code, since the handle can be null here.
  if (result != SQLITE_OK) throw std::runtime_error(file.string() + ": " + sqlite3_errstr(result));

  // Set first, so that the statements below already wait for a lock instead of failing at once.
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // FULL syncs to disk at every commit. OFF leaves that to the operating system, which is faster
  // but can lose or damage data when the power fails.
  RunScript(durable ? Sql("PRAGMA synchronous = FULL") : Sql("PRAGMA synchronous = OFF"));
  RunScript("PRAGMA journal_mode = WAL");
  // SQLite reports 0 for a file that has just been created.
  const int64_t version = Number("PRAGMA user_version");
  if (version > kSchemaVersion) throw std::runtime_error(file.string() + " was written by a newer server");
  // A new file runs both scripts and goes from 0 to 1 to 2; a file at 1 runs only the second, and
  // a file at 2 runs neither. Each script sets user_version in the same transaction as its tables,
  // so an interrupted one leaves no half-made version behind.
  if (version == 0) RunScript(kSchema);
  if (version < 2) RunScript(kRequestKeys);
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(connection.get()); }

// The result is ignored on purpose: SQLite may have ended the transaction itself after an error,
// and then ROLLBACK merely reports that none is open.
void Database::Rollback() noexcept { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

sqlite3_stmt* Database::Prepare(Sql sql) {
  // The key is the literal's address, not its characters. That works because Sql is made only from
  // literals, whose addresses last as long as the program. As the statement is shared, a Query on
  // it has to be gone before the same literal is run again.
  auto& statement = statements[sql.text];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) {
      // The map keeps an empty entry after a failure, so the next call compiles the text again.
      throw std::runtime_error(std::string(sqlite3_errmsg(connection.get())) + " in " + sql.text);
    }
    statement.reset(prepared);
  }
  return statement.get();
}

// Prepare would compile only the first statement of a text, while sqlite3_exec runs them all in
// order and stops at the first that fails.
void Database::RunScript(Sql sql) {
  if (sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("cannot set up the players' database ") +
                             sqlite3_db_filename(connection.get(), "main") + ": " + sqlite3_errmsg(connection.get()));
  }
}

}  // namespace urchin::server
