#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/storage/Accounts.h"

namespace urchin::server {

/// The replies that one player was given to requests that came with a "request_key", so that a resend of one is
/// answered alike and acted on once. Only successes are kept: a refusal changed nothing, so its resend may be judged
/// afresh.
class RequestKeys {
 public:
  /// A key is kept while it is among the player's latest this many, or younger than the age below.
  static constexpr int kKeptCount = 1000;
  static constexpr int64_t kKeptSeconds = int64_t{30} * 24 * 60 * 60;

  RequestKeys(Database& _database, PlayerKey _player, int64_t _now) : database(_database), player(_player), now(_now) {}

  /// 32 lower-case hex digits.
  static bool IsWellFormed(std::string_view key);

  /// The body of the reply that the key was answered with, if it is remembered.
  std::optional<std::string> Find(std::string_view key);
  /// Call in the transaction of the action itself, so that the two stand or fall together.
  void Remember(std::string_view key, std::string_view body);

 private:
  Database& database;
  PlayerKey player;
  int64_t now;
};

}  // namespace urchin::server
