#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "framework/data/DataRow.h"

namespace urchin {

/// The player's database file is there but cannot be used. It has been left as it is.
class DamagedDatabase : public Error {
 public:
  using Error::Error;
};

/// The player's database file can be read but not written, as with a full disk or a read-only file.
class UnwritableDatabase : public Error {
 public:
  using Error::Error;
};

/// Another program holds the file for now, as a backup or a database browser does. A later try may succeed.
class BusyDatabase : public Error {
 public:
  using Error::Error;
};

/// The only door to the local database. Values are always bound, never written into a statement; a statement that
/// fails throws.
class DBManager {
 public:
  static constexpr std::string_view dbname = "marobel.db";
  /// The player's copy, in the data folder.
  static std::filesystem::path File();

  /// Opens the player's copy, making it from the packaged file at the first start, and adds the tables that an older
  /// copy lacks. Throws DamagedDatabase, UnwritableDatabase or, for a file that another program holds now,
  /// BusyDatabase. Without a usable file every statement only logs an error, and queries find nothing.
  static void Init();

  static void Set(std::string_view statement, const std::vector<SqlValue>& values = {});
  static std::vector<DataRow> Get(std::string_view statement, const std::vector<SqlValue>& values = {});
  /// Throws for a name that is none of the tables.
  static void Truncate(std::string_view table);

  static void BeginTransaction();
  static void EndTransaction();
  static void Commit();
  static void Rollback();
};

/// Makes the statements of its scope take effect together: without a Commit, none of them does.
class Transaction {
 public:
  Transaction() { DBManager::BeginTransaction(); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit() { DBManager::Commit(); }
};

}  // namespace urchin
