#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace urchin::test {

/// A database file, opened behind the game's back. One that is missing reads as empty. Errors throw.
class SqliteFile {
 public:
  explicit SqliteFile(const std::filesystem::path& file);

  void Run(const std::string& script) const;
  /// The first column of the last row; empty or 0 when there is none.
  std::string Text(const std::string& query) const;
  int64_t Number(const std::string& query) const;

  bool IsEmpty() const { return Number("SELECT count(*) FROM sqlite_schema") == 0; }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace urchin::test
