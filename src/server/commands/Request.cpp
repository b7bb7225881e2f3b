/*
 * Sets up a request with no player in it. One appears when SignIn runs, directly or through
 * ResumeSession, and until then Player() throws.
 */
#include "server/commands/Request.h"

namespace urchin::server {

Request::Request(const Arguments& _args, const Content& _content, Database& _database, Random& _random, int64_t _now,
                 SharedKeys _shared)
    : args(_args),
      content(_content),
      random(_random),
      now(_now),
      accounts(_database),
      shared(_shared),
      database(_database) {}

bool Request::ResumeSession() {
  // A request without a session_id counts as nobody's.
  const auto key = args.Has("session_id") ? accounts.FindBySession(args.Text("session_id")) : std::nullopt;
  if (key) SignIn(*key);
  return key.has_value();
}

}  // namespace urchin::server
