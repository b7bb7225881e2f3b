#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace urchin {

using Blob = std::vector<uint8_t>;
/// A value in one of SQLite's storage classes; the first is NULL.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string, Blob>;

/// One value of a query's result.
struct DataCell {
  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  /// A number reads as its digits, and no value as empty text.
  std::string Text() const;
  // These read an integer and its digits in a text alike, and throw for anything else.
  int Int() const;
  int64_t Long() const;

  SqlValue value;
};

/// One row of a query's result.
class DataRow {
 public:
  using Columns = std::shared_ptr<const std::vector<std::string>>;

  DataRow() = default;
  DataRow(Columns columns, std::vector<DataCell> cells) : columns(std::move(columns)), cells(std::move(cells)) {}

  /// A column that the result lacks has no value.
  const DataCell& operator[](std::string_view column) const;

 private:
  Columns columns;  // Shared by all rows of the result.
  std::vector<DataCell> cells;
};

}  // namespace urchin
