/*
 * Keeps one SQLite connection for the run and sends the game's statements through it. Init makes
 * the player's file if there is none, opens it, tests reading and writing, and only then stores
 * the connection; without one, Get logs an error and returns no rows. Query prepares, binds and
 * steps a statement to its end and copies the rows out, so that results outlive the statement.
 * SQLite failures become exceptions, with BusyDatabase kept apart because a later try may succeed.
 */
#include "framework/data/DBManager.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "framework/data/PatientWrite.h"
#include "framework/shell/SocialConfig.h"

namespace urchin {
namespace {

// Verify reads from each of these, and Truncate accepts them along with kAddedTables.
constexpr std::array<std::string_view, 4> kPackagedTables = {"User", "BaseUni", "BaseMaterial", "PendingUni"};
// Tables that older copies of the file lack. PendingGain holds the gains that no request has carried yet: kind 0
// money (by the species that earned it, or id 0), 1 sea urchins, 2 materials. Outbox holds, in the same way, those that
// requests carry until the server's answer, each with the key and command that every send of them uses.
constexpr std::array<std::string_view, 2> kAddedTables = {"PendingGain", "Outbox"};
// Run at each Init; IF NOT EXISTS leaves a table that is already there alone.
constexpr std::array<std::string_view, 2> kAddTables = {
    "CREATE TABLE IF NOT EXISTS PendingGain (kind INTEGER NOT NULL, id INTEGER NOT NULL, count INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS Outbox (request_key TEXT NOT NULL, command TEXT NOT NULL, args TEXT NOT NULL, "
    "refusals INTEGER NOT NULL, kind INTEGER NOT NULL, id INTEGER NOT NULL, count INTEGER NOT NULL)"};

// Lets unique_ptr close connections and finalise statements. A statement must go before its
// connection, since sqlite3_close refuses a connection that still has statements.
struct Release {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, Release>;
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

// Open for the whole run: replaying a night on the field runs hundreds of queries in one frame.
struct Database : PerRun<Database> {
  Connection connection;
};

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so text and blobs must stay
// alive and unchanged until the statement is done. Query meets this, because its values outlive
// its local statement.
int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (const auto* bytes = std::get_if<Blob>(&value)) {
    return sqlite3_bind_blob64(statement, index, bytes->data(), bytes->size(), SQLITE_STATIC);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
  const int storage = sqlite3_column_type(statement, column);
  if (storage == SQLITE_NULL) return {};
  if (storage == SQLITE_INTEGER) return static_cast<int64_t>(sqlite3_column_int64(statement, column));
  if (storage == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  // Text is read by pointer and length too, so zero bytes inside it survive. A value of length 0
  // may come as a null pointer; first and last are then equal and the result is empty.
  const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
  const auto* last = first + sqlite3_column_bytes(statement, column);
  if (storage == SQLITE_TEXT) return std::string(first, last);
  return Blob(first, last);
}

/// A file that another program holds now is busy; any other failure is an error.
[[noreturn]] void Fail(sqlite3* connection, const std::string& message) {
  // The connection remembers only its latest error, so Fail has to run before anything else is
  // executed on it.
  if (sqlite3_errcode(connection) == SQLITE_BUSY) throw BusyDatabase(message);
  throw Error(message);
}

Statement Prepare(sqlite3* connection, std::string_view sql, const std::vector<SqlValue>& values) {
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
  // Takes ownership before anything is bound, so that a failed bind still finalises the statement.
  Statement statement(prepared);
  for (size_t i = 0; i < values.size() && result == SQLITE_OK; ++i) {
    // SQLite counts parameters from 1. A value without a placeholder fails with SQLITE_RANGE,
    // while a placeholder without a value stays NULL.
    result = BindValue(prepared, static_cast<int>(i) + 1, values[i]);
  }
  if (result != SQLITE_OK) Fail(connection, sqlite3_errmsg(connection));
  return statement;
}

std::vector<DataRow> Query(sqlite3* connection, std::string_view sql, const std::vector<SqlValue>& values = {}) {
  const Statement statement = Prepare(connection, sql, values);
  const int width = sqlite3_column_count(statement.get());
  const auto columns = std::make_shared<std::vector<std::string>>();
  for (int i = 0; i < width; ++i) columns->emplace_back(sqlite3_column_name(statement.get(), i));

  std::vector<DataRow> rows;
  // Stepping is what executes a statement. One that yields no rows, such as a DELETE, goes
  // straight to SQLITE_DONE and gives an empty vector.
  int result = sqlite3_step(statement.get());
  for (; result == SQLITE_ROW; result = sqlite3_step(statement.get())) {
    std::vector<DataCell> cells(width);
    for (int i = 0; i < width; ++i) cells[i].value = ColumnValue(statement.get(), i);
    rows.emplace_back(columns, std::move(cells));
  }
  if (result != SQLITE_DONE)
    Fail(connection, fmt::format("Could not execute SQL statement. {}", sqlite3_errmsg(connection)));
  return rows;
}

// Takes the place of SQLite's own random(), so that the seed decides the field's picks too.
void SeededRandom(sqlite3_context* context, int /*argumentCount*/, sqlite3_value** /*arguments*/) {
  sqlite3_result_int64(context, static_cast<sqlite3_int64>(Random::Shared().Next()));
}

Connection Open(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is an error and not a new, empty database. NOMUTEX
  // drops SQLite's own locking of the connection, so two threads must not use it at once.
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the
  // result is checked.
  Connection connection(opened);
  if (result != SQLITE_OK) throw DamagedDatabase("Could not open database file: " + file.string());
  sqlite3_create_function(opened, "random", 0, SQLITE_UTF8, nullptr, SeededRandom, nullptr, nullptr);
  return connection;
}

// Opening hardly looks at the content, so a file that is no database shows up only in these
// queries. BusyDatabase is an Error as well and must be caught first, or a mere lock would be
// reported as damage.
void Verify(sqlite3* connection, const std::filesystem::path& file) {
  try {
    const std::string verdict = Query(connection, "PRAGMA quick_check(1)").at(0)["quick_check"].Text();
    if (verdict != "ok") throw Error(verdict);
    for (const std::string_view table : kPackagedTables)
      Query(connection, fmt::format("SELECT 1 FROM {} LIMIT 1", table));
  } catch (const BusyDatabase& error) {
    throw BusyDatabase(fmt::format("{} is held by another program: {}", file.string(), error.what()));
  } catch (const Error& error) {
    throw DamagedDatabase(fmt::format("{} is damaged: {}", file.string(), error.what()));
  }
}

/// Writes and changes nothing, so that a file that cannot be written is found before the first save.
void RequireWritable(sqlite3* connection, const std::filesystem::path& file) {
  try {
    // IMMEDIATE asks for the write lock now, where a plain BEGIN would wait for the first write.
    Query(connection, "BEGIN IMMEDIATE");
    for (const std::string_view table : kAddTables) Query(connection, table);
    // Once both tables exist the CREATE statements write nothing, so a row is inserted to force a
    // real write. Kind -1 lies outside the kinds 0 to 2, so the DELETE takes away no gain.
    Query(connection, "INSERT INTO PendingGain VALUES (-1, 0, 0)");
    Query(connection, "DELETE FROM PendingGain WHERE kind = -1");
    Query(connection, "COMMIT");
  } catch (const Error& error) {
    // Called directly because Query would throw again: if BEGIN itself failed, there is no
    // transaction and ROLLBACK reports an error, which is ignored here.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    const std::string message = fmt::format("{} cannot be written: {}", file.string(), error.what());
    if (dynamic_cast<const BusyDatabase*>(&error)) throw BusyDatabase(message);
    throw UnwritableDatabase(message);
  }
}

}  // namespace

std::filesystem::path DBManager::File() { return Engine::Instance().DataFolder() / dbname; }

void DBManager::Init() {
  // Dropped first, so that an early return or an exception below leaves no connection behind.
  Database::Instance().connection.reset();
  const std::filesystem::path target = File();
  if (!exists(target)) {
    const std::filesystem::path source = Engine::Instance().AssetFolder() / dbname;
    const std::optional<std::string> packaged = ReadFile(source);
    if (!packaged) return LogError(fmt::format("ERROR: the packaged database {} is missing", source.string()));
    // The next start only asks whether the file exists, so a half-written copy would pass for the
    // player's own.
    WriteFileAtomically(target, *packaged);
  }
  Connection connection = Open(target);
  Verify(connection.get(), target);
  RequireWritable(connection.get(), target);
  Database::Instance().connection = std::move(connection);
}

void DBManager::Set(std::string_view statement, const std::vector<SqlValue>& values) {
  // A waiting write sends the same statements at each try; only its first try is logged.
  if (SocialConfig::Instance().isDebug && !PatientWrite::IsRetrying()) Log(statement);
  Get(statement, values);
}

std::vector<DataRow> DBManager::Get(std::string_view statement, const std::vector<SqlValue>& values) {
  if (const Connection& connection = Database::Instance().connection) return Query(connection.get(), statement, values);
  LogError("ERROR: Can't execute the query, verify DB origin file");
  return {};
}

// SQLite cannot bind a table name as a parameter, so the name must match one of the two lists
// exactly before it becomes part of the statement.
void DBManager::Truncate(std::string_view table) {
  if (std::ranges::find(kPackagedTables, table) == kPackagedTables.end() &&
      std::ranges::find(kAddedTables, table) == kAddedTables.end())
    throw Error(fmt::format("unknown table \"{}\"", table));
  Get(fmt::format("DELETE FROM {}", table));
}

// SQLite does not nest transactions: a second BEGIN before the first has ended throws.
void DBManager::BeginTransaction() { Get("BEGIN TRANSACTION"); }
// In SQLite this is another name for COMMIT.
void DBManager::EndTransaction() { Get("END TRANSACTION"); }
void DBManager::Commit() { Get("COMMIT"); }
void DBManager::Rollback() { Get("ROLLBACK"); }

Transaction::~Transaction() {
  // After some failures SQLite has rolled back by itself.
  const Connection& connection = Database::Instance().connection;
  // Autocommit is off only inside a transaction. After a Commit it is on again and nothing is
  // undone; when an exception leaves the scope earlier, it is off and the rollback runs.
  if (connection && !sqlite3_get_autocommit(connection.get())) Guarded("a rollback", DBManager::Rollback);
}

}  // namespace urchin
