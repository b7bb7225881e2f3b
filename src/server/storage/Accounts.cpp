/*
 * Creates and looks up the rows that tie a secret id to a player: the user id that Register stores
 * for good, and the session ids that OpenSession hands out and later prunes. Both lookups turn a
 * secret into the PlayerKey that the player's other rows are stored under. It also counts which
 * content ids players hold, and records each store transaction once.
 */
#include "server/storage/Accounts.h"

#include <fmt/format.h>
#include <unistd.h>

#include <system_error>

namespace urchin::server {
namespace {

constexpr int kSessionsPerPlayer = 8;

/// 128 bits from the system, never from the seeded generator: whoever knows one of these ids is the player.
std::string NewSecret() {
  // Two 64-bit words become 16 hex digits each, zeros in front included, so a secret is always 32
  // characters long.
  uint64_t bits[2];
  if (getentropy(bits, sizeof bits) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
  return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

// Number gives 0 when no row matches, and SQLite numbers new rows from 1, so 0 can stand for
// nobody.
std::optional<PlayerKey> KeyIfAny(int64_t number) { return number != 0 ? std::optional(number) : std::nullopt; }

}  // namespace

Accounts::NewPlayer Accounts::Register(std::string_view name) {
  const std::string userId = NewSecret();
  database.Run("INSERT INTO players (user_id, name) VALUES (?, ?)", userId, name);
  // The key has to be read before anything else is inserted on this connection, or it would be
  // another row's id.
  return {database.LastInsertId(), userId};
}

std::optional<PlayerKey> Accounts::FindByUserId(std::string_view userId) {
  return KeyIfAny(database.Number("SELECT id FROM players WHERE user_id = ?", userId));
}

std::string Accounts::OpenSession(PlayerKey player) {
  std::string sessionId = NewSecret();
  database.Run("INSERT INTO sessions (session_id, player) VALUES (?, ?)", sessionId, player);
  // The new session is already stored, so it is one of the eight newest that OFFSET skips. LIMIT
  // -1 means no limit: with nine sessions, the one with the lowest id goes.
  database.Run(
      "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE player = ? ORDER BY id DESC "
      "LIMIT -1 OFFSET ?)",
      player, kSessionsPerPlayer);
  return sessionId;
}

std::optional<PlayerKey> Accounts::FindBySession(std::string_view sessionId) {
  return KeyIfAny(database.Number("SELECT player FROM sessions WHERE session_id = ?", sessionId));
}

// UNION without ALL drops repeated rows, and COUNT(DISTINCT player) counts a player once for an
// id. Someone who holds an item and also has it waiting as a present adds 1, not 2.
std::vector<HeldId> Accounts::HeldIds(int64_t now) {
  // Each row gives a kind, an id and the number of players; a player's party names only what the other rows do.
  Query row = database.Select(
      "SELECT 'species', species, COUNT(*) FROM unis GROUP BY species "
      "UNION ALL SELECT 'extract', extract, COUNT(*) FROM players GROUP BY extract "
      "UNION ALL SELECT 'quest', quest, COUNT(*) FROM claims GROUP BY quest "
      "UNION ALL SELECT 'boss', boss, COUNT(DISTINCT player) FROM "
      "  (SELECT player, boss FROM defeats UNION SELECT player, boss FROM battles) GROUP BY boss "
      "UNION ALL SELECT type, id, COUNT(DISTINCT player) FROM "
      "  (SELECT player, type, id FROM holdings WHERE count > 0 UNION SELECT player, 'aura', kind FROM auras "
      "   UNION SELECT player, type, good FROM presents WHERE expires_at > ?) GROUP BY type, id",
      now);
  std::vector<HeldId> held;
  while (row.Next()) held.push_back({row.Text(0), row.Int(1), row.Int(2)});
  return held;
}

bool Accounts::RecordReceipt(std::string_view transactionId, PlayerKey player, std::string_view productId) {
  // The search ignores the player, so a transaction credited to one player is not credited to
  // another. The table's primary key would make a second insert throw.
  if (database.Number("SELECT 1 FROM receipts WHERE transaction_id = ?", transactionId)) return false;
  database.Run("INSERT INTO receipts VALUES (?, ?, ?)", transactionId, player, productId);
  return true;
}

}  // namespace urchin::server
