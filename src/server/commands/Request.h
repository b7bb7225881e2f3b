#pragma once

#include <optional>

#include "server/content/Content.h"
#include "server/core/Arguments.h"
#include "server/core/Random.h"
#include "server/storage/PlayerStore.h"

namespace urchin::server {

/// Which of the keys that the client takes out of any reply go with this one. A page that adjusts a balance by
/// itself must not be sent that balance too, or the change would count twice.
struct SharedKeys {
  bool user = false;     ///< "user": coin and money.
  bool mamushi = false;  ///< "mamushi"
  bool badges = false;   ///< "reached_quest" and "present_count".
};

/// One command under way: its arguments, the moment, the player who sent it, and all that a handler works with.
class Request {
 public:
  Request(const Arguments& _args, const Content& _content, Database& _database, Random& _random, int64_t _now,
          SharedKeys _shared);

  /// Becomes the request of whoever owns its "session_id"; false when nobody does.
  bool ResumeSession();
  void SignIn(PlayerKey key) { player.emplace(database, key, now); }
  PlayerStore& Player() { return player.value(); }

  const Arguments& args;
  const Content& content;
  Random& random;
  const int64_t now;
  Accounts accounts;
  SharedKeys shared;

 private:
  Database& database;
  std::optional<PlayerStore> player;
};

}  // namespace urchin::server
