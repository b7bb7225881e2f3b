#include "server/storage/Accounts.h"

#include <fmt/format.h>
#include <unistd.h>

#include <system_error>

namespace urchin::server {
namespace {

constexpr int kSessionsPerPlayer = 8;

/// 128 bits from the system, never from the seeded generator: whoever knows one of these ids is the player.
std::string NewSecret() {
  uint64_t bits[2];
  if (getentropy(bits, sizeof bits) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
  return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

std::optional<PlayerKey> KeyIfAny(int64_t number) { return number != 0 ? std::optional(number) : std::nullopt; }

}  // namespace

Accounts::NewPlayer Accounts::Register(std::string_view name) {
  const std::string userId = NewSecret();
  database.Run("INSERT INTO players (user_id, name) VALUES (?, ?)", userId, name);
  return {database.LastInsertId(), userId};
}

std::optional<PlayerKey> Accounts::FindByUserId(std::string_view userId) {
  return KeyIfAny(database.Number("SELECT id FROM players WHERE user_id = ?", userId));
}

std::string Accounts::OpenSession(PlayerKey player) {
  std::string sessionId = NewSecret();
  database.Run("INSERT INTO sessions (session_id, player) VALUES (?, ?)", sessionId, player);
  database.Run(
      "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE player = ? ORDER BY id DESC "
      "LIMIT -1 OFFSET ?)",
      player, kSessionsPerPlayer);
  return sessionId;
}

std::optional<PlayerKey> Accounts::FindBySession(std::string_view sessionId) {
  return KeyIfAny(database.Number("SELECT player FROM sessions WHERE session_id = ?", sessionId));
}

bool Accounts::RecordReceipt(std::string_view transactionId, PlayerKey player, std::string_view productId) {
  if (database.Number("SELECT 1 FROM receipts WHERE transaction_id = ?", transactionId)) return false;
  database.Run("INSERT INTO receipts VALUES (?, ?, ?)", transactionId, player, productId);
  return true;
}

}  // namespace urchin::server
