/*
 * Takes request text apart: Text fetches a field, Split cuts it, ParseInt reads the numbers, and
 * bad input throws BadRequest.
 */
#include "server/core/Arguments.h"

#include <charconv>

#include "server/core/Refusal.h"

namespace urchin::server {

int ParseInt(std::string_view text, int min, int max) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // An empty text or an overflow sets `error`; "12a" stops early, so `end` differs from `last`.
  if (error != std::errc() || end != last || value < min || value > max) throw BadRequest();
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  // The pieces point into the caller's text, which must outlive them. "1," gives "1" and an empty
  // piece.
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::pair<int, int>> ParsePairs(std::string_view text, char betweenPairs, char withinPair) {
  std::vector<std::pair<int, int>> pairs;
  for (const std::string_view pair : Split(text, betweenPairs)) {
    const auto halves = Split(pair, withinPair);
    if (halves.size() != 2) throw BadRequest();
    pairs.emplace_back(ParseInt(halves[0]), ParseInt(halves[1]));
  }
  return pairs;
}

std::string_view Arguments::Text(const std::string& name) const {
  // A field sent twice is refused too.
  if (fields.count(name) != 1) throw BadRequest();
  return fields.find(name)->second;
}

}  // namespace urchin::server
