#pragma once

#include <optional>
#include <string>

#include "server/content/ContentCheck.h"
#include "server/storage/Database.h"

namespace urchin::server {

/// A player's row in the database. It never leaves the server.
using PlayerKey = int64_t;

/// What is looked up across all players: who they are, their sessions, and the receipts already credited.
class Accounts {
 public:
  struct NewPlayer {
    PlayerKey key = 0;
    std::string userId;
  };

  explicit Accounts(Database& _database) : database(_database) {}

  NewPlayer Register(std::string_view name);
  std::optional<PlayerKey> FindByUserId(std::string_view userId);

  /// Returns the new session's id. Only a player's latest few sessions stay valid.
  std::string OpenSession(PlayerKey player);
  std::optional<PlayerKey> FindBySession(std::string_view sessionId);

  /// Every content id that some player holds, has claimed, beaten, fought or been sent as a present that is still
  /// waiting at `now`.
  std::vector<HeldId> HeldIds(int64_t now);

  /// False when the transaction has been recorded before, for whichever player.
  bool RecordReceipt(std::string_view transactionId, PlayerKey player, std::string_view productId);

 private:
  Database& database;
};

}  // namespace urchin::server
