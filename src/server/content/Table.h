#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "server/core/Refusal.h"

namespace urchin::server {

/// Rows in the order of their file, looked up by `id`.
template <class Row>
struct Table {
  const Row* Find(int id) const {
    for (const Row& row : rows) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }

  /// For an id that comes from the content or the database: a miss is the server's own fault.
  const Row& At(int id) const {
    if (const Row* row = Find(id)) return *row;
    throw std::out_of_range("the content has no row " + std::to_string(id));
  }

  /// For an id that comes from a request: a miss refuses the command.
  const Row& Requested(int id) const {
    if (const Row* row = Find(id)) return *row;
    throw BadRequest();
  }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  size_t size() const { return rows.size(); }

  std::vector<Row> rows;
};

}  // namespace urchin::server
