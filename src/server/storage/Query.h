#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace urchin::server {

/// One run of a prepared statement, which it borrows from the Database and hands back reset.
class Query {
 public:
  template <class... Values>
  explicit Query(sqlite3_stmt* _statement, const Values&... values) : statement(_statement) {
    [[maybe_unused]] int index = 0;
    (Bind(++index, values), ...);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query();

  /// Steps to the next row; false when there is none.
  bool Next();

  int Int(int column) const;
  int64_t Int64(int column) const;
  std::string Text(int column) const;

 private:
  void Bind(int index, int64_t value);
  void Bind(int index, std::string_view value);
  [[noreturn]] void Fail() const;

  sqlite3_stmt* statement;
};

}  // namespace urchin::server
