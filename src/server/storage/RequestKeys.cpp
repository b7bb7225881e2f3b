#include "server/storage/RequestKeys.h"

#include <algorithm>

namespace urchin::server {
namespace {

constexpr size_t kKeyDigits = 32;

/// Each insert forgets at most this many of the oldest keys, which keeps the cost of an insert flat and still drains
/// a backlog, such as the one left when the clock jumps ahead.
constexpr int kForgottenPerInsert = 2;

}  // namespace

bool RequestKeys::IsWellFormed(std::string_view key) {
  return key.size() == kKeyDigits && std::ranges::all_of(key, [](char digit) {
           return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
         });
}

std::optional<std::string> RequestKeys::Find(std::string_view key) {
  Query query = database.Select("SELECT body FROM request_keys WHERE player = ? AND request_key = ?", player, key);
  if (!query.Next()) return std::nullopt;
  return query.Text(0);
}

void RequestKeys::Remember(std::string_view key, std::string_view body) {
  const int64_t serial =
      database.Number("SELECT COALESCE(MAX(serial), 0) + 1 FROM request_keys WHERE player = ?", player);
  database.Run("INSERT INTO request_keys (player, serial, request_key, body, acted_at) VALUES (?, ?, ?, ?, ?)", player,
               serial, key, body, now);
  // Serials and times rise together, so the oldest keys are the first to be both old enough and far enough back.
  database.Run(
      "DELETE FROM request_keys WHERE player = ?1 AND serial IN (SELECT serial FROM request_keys WHERE player = ?1 "
      "AND serial <= ?2 ORDER BY serial LIMIT ?3) AND acted_at < ?4",
      player, serial - kKeptCount, kForgottenPerInsert, now - kKeptSeconds);
}

}  // namespace urchin::server
