#pragma once

#include "server/storage/Database.h"

namespace urchin::server {

/// Undoes everything written during its life unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& _database) : database(_database) { database.Run("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  ~Transaction() {
    if (!committed) database.Rollback();
  }

  void Commit() {
    database.Run("COMMIT");
    committed = true;
  }

 private:
  Database& database;
  bool committed = false;
};

}  // namespace urchin::server
