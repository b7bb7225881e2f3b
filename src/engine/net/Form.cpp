/*
 * Keeps form fields in a list and writes them out percent-encoded. A linear search by key stands
 * in for a map, which would lose the order.
 */
#include "engine/net/Form.h"

#include <fmt/format.h>

#include <algorithm>

namespace urchin {

bool Form::Has(std::string_view key) const { return std::ranges::find(fields, key, &Field::key) != fields.end(); }

void Form::Put(Field field) {
  const auto found = std::ranges::find(fields, field.key, &Field::key);
  // A key that is set again keeps its first position and takes the new value.
  if (found != fields.end()) {
    *found = std::move(field);
  } else {
    fields.push_back(std::move(field));
  }
}

std::string Form::Encode() const {
  std::string body;
  for (const Field& field : fields) {
    // Each field adds at least "=", so the body is empty only before the first one.
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(field.key), EscapeUrl(field.value));
  }
  return body;
}

std::string EscapeUrl(std::string_view text, std::string_view kept) {
  constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos || kept.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // Without the cast a byte above 7F could format as a negative number; "é" has to become
      // "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

}  // namespace urchin
