/*
 * Converts database values to the type a caller asks for and finds them by column name. Int relies
 * on Long, and Long falls back on Text for whatever is not stored as an integer.
 */
#include "framework/data/DataRow.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace urchin {

std::string DataCell::Text() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value)) return fmt::to_string(*real);
  if (const auto* bytes = std::get_if<Blob>(&value)) return {bytes->begin(), bytes->end()};
  return {};
}

int DataCell::Int() const { return Saturate<int>(Long()); }

int64_t DataCell::Long() const {
  if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
  if (const auto parsed = ParseNumber<int64_t>(Text())) return *parsed;
  throw Error(fmt::format("the database value \"{}\" is no integer", Text()));
}

const DataCell& DataRow::operator[](std::string_view column) const {
  // Static, because the reference returned must outlive the call.
  static const DataCell none;
  // The first of several columns with the same name wins. A default-made row has no cells, so its
  // null columns pointer is not touched.
  for (size_t i = 0; i < cells.size(); ++i) {
    if ((*columns)[i] == column) return cells[i];
  }
  return none;
}

}  // namespace urchin
